/*
 * Gathers the event records that an actor brings into battle, as one flat list of borrowed
 * pointers. A monster's come straight from its record, while a character's are appended source by
 * source: rank, skills, worn gear, then legendary relics. Duplicates are not filtered, so an event
 * named by two sources is listed twice.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "data/battle_records/actions/action_container_info.h"
#include "data/battle_records/actions/action_kinds.h"
#include "data/battle_records/actors/character_data.h"
#include "data/battle_records/actors/monster_data.h"
#include "data/battle_records/events/events_data.h"
#include "data/static_data/equipment_info.h"
#include "data/static_data/grade_opt_info.h"
#include "data/vocabulary/item_type_helper.h"
#include "player/db/equipment.h"
#include "player/db/relic.h"
#include "player/my_info/my_info.h"

// The events the actors bring into battle.
namespace {

using EventList = std::vector<const EventInfo*>;

void Append(EventList& list, const std::vector<std::string>& eventIds) {
    const EventList events = EventsData::GetEvents(eventIds);
    list.insert(list.end(), events.begin(), events.end());
}

// Serves equipment and relics alike; an item type needs only Info() and Grade().
template <class TGear>
void AddOptionEvents(EventList& list, const TGear& item) {
    const auto* row = item.Info();
    if (row == nullptr) return;
    // The grade decides how many options are open, and the row's length caps it: four open slots
    // on a row of three options read three.
    const size_t open = std::min<size_t>(ItemTypeHelper::OpenSubStat(item.Grade()), row->OptionInfo.size());
    for (size_t index = 0; index < open; ++index) {
        const QARVO::StaticData::SubStatInfo* subStat = nullptr;
        const ::EventsData* events = nullptr;
        // Both results start as nullptr on each pass, so an option that fills in no events cannot
        // repeat those of the option before it.
        row->OptionInfo[index].GetGradeOption(subStat, events);
        if (events != nullptr && events->EventInfo) list.push_back(events->EventInfo.get());
    }
}

template <class TGear, class Keep>
void AddWornEvents(EventList& list, const MyInfo::WornByCharacter<TGear>& slots, const std::string& characterId, Keep keep) {
    const auto* worn = slots.Find(characterId);
    // Covers both a character with no entry and an entry whose holder is empty.
    if (worn == nullptr || !*worn) return;
    for (const auto& [serial, item] : **worn) {
        if (item && keep(*item)) AddOptionEvents(list, *item);
    }
}

}  // namespace

std::vector<const EventInfo*> CharacterEntity::GetEventInfos() const {
    EventList list;
    const CharacterData::RankEvent* rank = CharacterInfo != nullptr ? CharacterInfo->GetRankEvent(Rank) : nullptr;
    if (rank != nullptr && !rank->EventIds.empty()) {
        Append(list, rank->EventIds);
        for (ActionType slot : {ActionType::Skill_1, ActionType::Skill_2}) {
            // The Find variant turns a missing skill entry for this rank into nullptr, so one
            // absent skill does not end the whole gathering with an exception.
            const ActionContainerInfo* container = FindActionContainerInfo(slot);
            if (container == nullptr) continue;
            for (const auto& action : container->GetActionInfos()) {
                // Other kinds of action fail the cast and add nothing.
                if (const auto* switching = dynamic_cast<const ActiveEventActionInfo*>(action.get())) Append(list, switching->EventIds);
            }
        }
    }
    AddWornEvents(list, MyInfo::EquippedEquipmentSlots(), Id, [](const auto&) { return true; });
    // Relics graded above the floor are left out because the loop below adds the legendary ones;
    // the wearer's own would otherwise count twice.
    AddWornEvents(list, MyInfo::EquippedRelicSlots(), Id, [](const auto& relic) { return relic.GradeNo <= MyInfo::kLegendGradeFloor; });
    // Not filtered by Id, so each character that gathers its events receives these.
    for (const auto& relic : MyInfo::EquippedLegendaryRelic()) {
        if (relic) AddOptionEvents(list, *relic);
    }
    return list;
}

std::vector<const EventInfo*> MonsterEntity::GetEventInfos() const {
    if (MonsterInfo == nullptr || MonsterInfo->EventIds.empty()) return {};
    return EventsData::GetEvents(MonsterInfo->EventIds);
}
