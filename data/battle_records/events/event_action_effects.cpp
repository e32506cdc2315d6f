/*
 * Works out which effect ids an event action can lead to, for kinds whose answer depends on other
 * battle records. Each EffectList builds a fresh list, adds the action's own id where it has one,
 * follows its buff, area or generator ids through BattleRecords, and returns the list by value.
 * The visited set stays unnamed because it is neither read nor passed on here.
 */
#include "data/battle_records/common/record_lookup.h"
#include "data/battle_records/events/event_action_kinds.h"
#include "data/battle_records/generators/generator_data.h"
#include "data/battle_records/generators/generator_info.h"

namespace {

// A null list counts as an empty one, so callers hand over their pointer unchecked. Ids are
// followed in list order.
void AddBuffEffects(std::vector<std::string>& list, const EventIdList& buffIds) {
    if (!buffIds) return;
    for (const std::string& id : *buffIds) BattleRecords::AddBuffEffect(list, id);
}

void AddTemplateEffects(std::vector<std::string>& list, const std::shared_ptr<ActionProperty::AreaTemplate>& areaTemplate) {
    if (areaTemplate) BattleRecords::AddAreaEffects(list, areaTemplate->AreaId);
}

// An id without a record, or a record without GeneratorInfo, adds nothing and leaves the list as
// it was.
void AddGeneratorEffects(std::vector<std::string>& list, const std::string& generatorId) {
    const GeneratorData* generator = BattleRecords::Generator(generatorId);
    if (generator == nullptr || !generator->GeneratorInfo) return;
    // Held in one local so that begin and end below belong to the same vector.
    const std::vector<std::string> effects = generator->GeneratorInfo->EffectList();
    list.insert(list.end(), effects.begin(), effects.end());
}

}  // namespace

std::vector<std::string> CreateAreaEventActionInfo::EffectList(VisitedEventIds&) const {
    std::vector<std::string> list;
    AddTemplateEffects(list, AreaTemplate);
    // Added without a test, so an empty EffectId puts an empty string into the result.
    list.push_back(EffectId);
    AddBuffEffects(list, StartingBuffIds);
    return list;
}

std::vector<std::string> CreateMultiAreaEventActionInfo::EffectList(VisitedEventIds&) const {
    std::vector<std::string> list;
    AddTemplateEffects(list, AreaTemplate);
    list.push_back(EffectId);
    AddBuffEffects(list, StartingBuffIds);
    return list;
}

std::vector<std::string> CreateAreaAndSelfBuffEventActionInfo::EffectList(VisitedEventIds&) const {
    std::vector<std::string> list;
    AddTemplateEffects(list, AreaTemplate);
    list.push_back(EffectId);
    return list;
}

std::vector<std::string> CreateGeneratorEventActionInfo::EffectList(VisitedEventIds&) const {
    std::vector<std::string> list;
    AddGeneratorEffects(list, GeneratorId);
    return list;
}

std::vector<std::string> CreateGeneratorsEventActionInfo::EffectList(VisitedEventIds&) const {
    std::vector<std::string> list;
    // GeneratorIds is null in a fresh object, so it must be tested before it is dereferenced.
    if (GeneratorIds) {
        for (const std::string& id : *GeneratorIds) AddGeneratorEffects(list, id);
    }
    return list;
}

std::vector<std::string> CreateTrapEventActionInfo::EffectList(VisitedEventIds&) const {
    std::vector<std::string> list{TrapEffectId};
    // The template pointer is non-null in a fresh object, so the null test alone would let a
    // default template through; IsSet has the last word.
    if (DestroyAreaTemplate && DestroyAreaTemplate->IsSet()) AddTemplateEffects(list, DestroyAreaTemplate);
    return list;
}

std::vector<std::string> AttachBuffToTargetEventActionInfo::EffectList(VisitedEventIds&) const {
    std::vector<std::string> list;
    AddBuffEffects(list, BuffIds);
    return list;
}

std::vector<std::string> AttachBuffToSelfEventActionInfo::EffectList(VisitedEventIds&) const {
    std::vector<std::string> list;
    BattleRecords::AddBuffEffect(list, BuffId);
    return list;
}

std::vector<std::string> AttachBuffsToSelfEventActionInfo::EffectList(VisitedEventIds&) const {
    std::vector<std::string> list;
    AddBuffEffects(list, BuffIds);
    return list;
}

std::vector<std::string> AttachBuffsToCharacterEventActionInfo::EffectList(VisitedEventIds&) const {
    std::vector<std::string> list;
    AddBuffEffects(list, BuffIds);
    return list;
}
