/*
 * Builds the type tables through which event triggers and event actions are read as polymorphic
 * objects, and gives event records their copying, lookup and effect listing. A copied record does
 * not share its live event: it reads a new one from the JSON text and stamps its own id on it.
 * Lookups go the other way and hand out pointers to the events that the stored records own.
 */
#include "data/battle_records/events/events_data.h"

#include "data/battle_records/common/record_lookup.h"
#include "data/battle_records/events/event_action_kinds.h"
#include "data/json/make_poly_family_table.h"

const PolyFamilyTable<EventTriggerInfo>& PolyFamily<EventTriggerInfo>::Table() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The first type is the family's base, the others are its concrete members.
    static const auto table = MakePolyFamilyTable<
        EventTriggerInfo, NullEventTriggerInfo, IntervalEventTriggerInfo, DeathrattleEventTriggerInfo, HpBelowPercentEventTriggerInfo,
        HpAbovePercentEventTriggerInfo, HpBelowPercentIntervalEventTriggerInfo, HpAbovePercentIntervalEventTriggerInfo,
        AttackEventTriggerInfo, AttackBuffEventTriggerInfo, AttackHpRatioEventTriggerInfo, AttackBossEventTriggerInfo,
        CriticalAttackEventTriggerInfo, KillEventTriggerInfo, GotHealEventTriggerInfo, GiveHealEventTriggerInfo,
        CreateAfterNSecondsTriggerInfo, BuffEventTriggerInfo, GotHitEventTriggerInfo, InvokeActionEventTriggerInfo,
        InvokeStatusActionEventTriggerInfo, MonsterIntervalEventTriggerInfo, MonsterGotHitEventTriggerInfo,
        MonsterHpBelowPercentIntervalEventTriggerInfo>();
    return table;
}

const PolyFamilyTable<EventActionInfo>& PolyFamily<EventActionInfo>::Table() {
    static const auto table = MakePolyFamilyTable<
        EventActionInfo, NullEventActionInfo, SummonActorEventActionInfo, CreateAreaEventActionInfo, CreateMultiAreaEventActionInfo,
        CreateAreaAndSelfBuffEventActionInfo, CreateGeneratorEventActionInfo, CreateGeneratorsEventActionInfo, HealMySelfEventActionInfo,
        CreateTrapEventActionInfo, PassedCoolTimeControlEventActionInfo, CoolTimeControlEventActionInfo,
        AttachBuffToTargetEventActionInfo, AttachBuffToSelfEventActionInfo, AttachBuffsToSelfEventActionInfo,
        AttachBuffsToCharacterEventActionInfo, ActiveEventEventActionInfo, DeadEntityEventActionInfo, SuicideEntityEventActionInfo,
        StopCoolTimeEventActionInfo>();
    return table;
}

EventsData::EventsData(const EventsData& other)
    : DataSetRecord(other), IHasNameDesc(other), LiveObjectText(other), IconId(other.IconId), EventJson(other.EventJson) {
    // The default member initializer has already made an empty event, since the initializer list
    // leaves EventInfo out. Dropping it first makes a copy of a record without an event end
    // without one too.
    EventInfo.reset();
    if (other.EventInfo == nullptr) return;
    // The text is the source, not the other record's live object, so a change made to that object
    // but not yet written to EventJson is not carried over.
    EventInfo = ReadLiveObject(EventJson);
    if (EventInfo == nullptr) return;
    EventInfo->Id = Id.value_or("");
    // Must follow the line above, because the action takes its key from the event's new id.
    if (EventInfo->EventActionInfo) EventInfo->EventActionInfo->EventActionId = EventInfo->Id;
}

std::vector<const ::EventInfo*> EventsData::GetEvents(const std::vector<std::string>& eventIds) {
    std::vector<const ::EventInfo*> events;
    for (const std::string& id : eventIds) {
        const EventsData* record = BattleRecords::Event(id);
        // Skipped ids leave no gap: for three ids whose second has no record, the third event
        // lands at index 1, so positions need not match eventIds.
        if (record != nullptr && record->EventInfo) events.push_back(record->EventInfo.get());
    }
    return events;
}

std::vector<std::string> ActiveEventEventActionInfo::EffectList(VisitedEventIds& visited) const {
    // An unset EventIds counts as an empty list. The caller's visited set is handed on by
    // reference, so nested events work on the same set.
    return BattleRecords::EventEffects(EventIds ? *EventIds : std::vector<std::string>{}, visited);
}
