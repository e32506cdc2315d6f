#include "data/battle_records/actions/action_info.h"

#include <algorithm>

#include "data/battle_records/actions/action_kinds.h"
#include "data/battle_records/common/record_lookup.h"
#include "data/battle_records/data_sets/data_set_containers.h"
#include "data/json/make_poly_family_table.h"

const PolyFamilyTable<ActionInfo>& PolyFamily<ActionInfo>::Table() {
    static const auto table =
        MakePolyFamilyTable<ActionInfo, CreateNormalAttackActionInfo, CreateAreaTimingActionInfo, CreateChangeableAreaTimingActionInfo,
                            CreateVariableAreaTimingActionInfo, CreateAreaToTargetBuffActionInfo, CreateBuffToTargetBuffActionInfo,
                            CreateMultiAreaTimingActionInfo, CreateProjectileActionInfo, CreateGeneratorActionInfo,
                            CreateAreaActionInfo, BuffActionInfo, ActiveEventActionInfo>();
    return table;
}

std::vector<std::string> ActionInfo::BaseEffectList() const {
    std::vector<std::string> list{StartingEffectId, CutSceneEffectId};
    for (const std::string& buffId : StartingBuffIds) BattleRecords::AddBuffEffect(list, buffId);
    return list;
}

namespace {

std::vector<std::string> WithAreaOf(std::vector<std::string> list, const std::shared_ptr<ActionProperty::AreaTemplate>& area,
                                    bool withDestroy = true) {
    if (area) BattleRecords::AddAreaEffects(list, area->AreaId, withDestroy);
    return list;
}

std::vector<std::string> WithFirstAreaOf(std::vector<std::string> list,
                                         const std::vector<ActionProperty::AreaTemplateWithAttributes>& entries) {
    if (entries.empty()) return list;
    return WithAreaOf(std::move(list), entries.front().AreaTemplate);
}

std::vector<std::string> WithBuffsOf(std::vector<std::string> list, const std::vector<std::string>& buffIds) {
    for (const std::string& buffId : buffIds) BattleRecords::AddBuffEffect(list, buffId);
    return list;
}

}  // namespace

std::vector<std::string> AreaTimingActionFields::EffectList() const { return WithAreaOf(BaseEffectList(), AreaTemplate); }
std::vector<std::string> CreateAreaToTargetBuffActionInfo::EffectList() const { return WithAreaOf(BaseEffectList(), AreaTemplate); }
std::vector<std::string> CreateMultiAreaTimingActionInfo::EffectList() const { return WithAreaOf(BaseEffectList(), AreaTemplate); }
std::vector<std::string> CreateAreaActionInfo::EffectList() const { return WithAreaOf(BaseEffectList(), AreaTemplate, false); }

std::vector<std::string> AreaTemplateListActionFields::EffectList() const {
    return WithFirstAreaOf(BaseEffectList(), AreaTemplateWithAttributesList);
}

std::vector<std::string> CreateProjectileActionInfo::EffectList() const {
    auto list = BaseEffectList();
    if (ProjectileTemplate) BattleRecords::AddProjectileEffects(list, ProjectileTemplate->ProjectileId);
    return list;
}

std::vector<std::string> CreateGeneratorActionInfo::EffectList() const {
    auto list = BaseEffectList();
    for (const std::string& generatorId : GeneratorIds) {
        const GeneratorData* generator = BattleRecords::Generator(generatorId);
        if (generator == nullptr) continue;
        for (std::string& effect : generator->GeneratorInfo->EffectList()) {
            if (effect.empty() || std::find(list.begin(), list.end(), effect) != list.end()) continue;
            list.push_back(std::move(effect));
        }
    }
    return list;
}

std::vector<std::string> BuffActionInfo::EffectList() const { return WithBuffsOf(BaseEffectList(), BuffIds); }
std::vector<std::string> CreateBuffToTargetBuffActionInfo::EffectList() const { return WithBuffsOf(BaseEffectList(), BuffIds); }

std::vector<std::string> ActiveEventActionInfo::EffectList() const {
    auto list = BaseEffectList();
    VisitedEventIds visited;
    const auto events = BattleRecords::EventEffects(EventIds, visited);
    list.insert(list.end(), events.begin(), events.end());
    return list;
}
