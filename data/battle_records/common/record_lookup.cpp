/*
 * Looks up battle records by id in the single StaticInfo store and collects the effect ids that
 * events, areas, projectiles and buffs lead to. The collectors use the plain lookups, so a missing
 * record adds nothing and raises no report. Event walks share one visited set, which holds just
 * the events on the current path.
 */
#include "data/battle_records/common/record_lookup.h"

#include "data/battle_records/data_sets/data_set_containers.h"
#include "data/store/static_info.h"

namespace BattleRecords {

namespace {

template <class T>
const T* Find(const DataSet<T>& dataSet, const std::string& id) {
    // An empty id is answered here, without asking the data set.
    return id.empty() ? nullptr : dataSet.Get(id);
}

StaticInfo& Store() { return StaticInfo::Instance(); }

}  // namespace

const ActionContainerData* ActionContainer(const std::string& id) { return Find(Store().ActionContainers(), id); }
const AreaData* Area(const std::string& id) { return Find(Store().Areas(), id); }
const BuffData* Buff(const std::string& id) { return Find(Store().Buffs(), id); }
const CharacterData* Character(const std::string& id) { return Find(Store().Characters(), id); }
const EffectData* Effect(const std::string& id) { return Find(Store().Effects(), id); }
const EventsData* Event(const std::string& id) { return Find(Store().Events(), id); }
const GeneratorData* Generator(const std::string& id) { return Find(Store().Generators(), id); }
const MapData* Map(const std::string& id) { return Find(Store().Maps(), id); }
const MonsterData* Monster(const std::string& id) { return Find(Store().Monsters(), id); }
const OptionData* Option(const std::string& id) { return Find(Store().Option(), id); }
const ProjectileData* Projectile(const std::string& id) { return Find(Store().Projectiles(), id); }
const WaveData* Wave(const std::string& id) { return Find(Store().Waves(), id); }
const WavePatternData* WavePattern(const std::string& id) { return Find(Store().WavePatterns(), id); }

std::vector<std::string> EventEffects(const std::vector<std::string>& eventIds, VisitedEventIds& visited) {
    std::vector<std::string> list;
    for (const std::string& id : eventIds) {
        const EventsData* record = Event(id);
        // Tested before the id enters visited, so an event with no action never needs removing
        // from it.
        if (record == nullptr || !record->EventInfo || !record->EventInfo->EventActionInfo) continue;
        // A failed insert means the event is already being followed further up, so a cycle ends
        // here.
        if (!visited.insert(id).second) continue;
        const auto effects = record->EventInfo->EventActionInfo->EffectList(visited);
        // Removing the id keeps visited a path and not a history. With eventIds {"a", "a"} the
        // second "a" is followed again and its effects are listed twice, so the list may hold
        // duplicates.
        visited.erase(id);
        list.insert(list.end(), effects.begin(), effects.end());
    }
    return list;
}

void AddAreaEffects(std::vector<std::string>& list, const std::string& areaId, bool withDestroy) {
    const AreaData* area = Area(areaId);
    if (area == nullptr) return;
    // Ids are added as stored, so empty ones can end up in the list.
    list.push_back(area->AreaInfo->EffectInfo.Base);
    list.push_back(area->AreaInfo->EffectInfo.Hit);
    if (withDestroy) list.push_back(area->AreaInfo->EffectInfo.Destroy);
}

void AddProjectileEffects(std::vector<std::string>& list, const std::string& projectileId) {
    const ProjectileData* projectile = Projectile(projectileId);
    if (projectile == nullptr) return;
    const auto& effects = projectile->ProjectileInfo->EffectInfo;
    list.insert(list.end(), {effects.Base, effects.Hit, effects.Destroy, effects.Pierce});
}

void AddBuffEffect(std::vector<std::string>& list, const std::string& buffId) {
    // The buff's effect id is also added unfiltered, even when empty.
    if (const BuffData* buff = Buff(buffId)) list.push_back(buff->BuffInfo->EffectId);
}

}  // namespace BattleRecords
