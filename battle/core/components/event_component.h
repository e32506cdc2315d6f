#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/abilities/events/event_context.h"
#include "battle/abilities/events/event_data.h"
#include "battle/core/components/icomponent.h"
#include "data/collections/insertion_ordered_map.h"
#include "foundation/pool/ipoolable.h"

// The component of an entity's data-driven events: the events with their active flags, the hit-point
// trigger flags and the cool times of event actions. Pooled by the event system, which prepares it when
// an entity takes it and resets it when it comes back.
class EventComponent : public QARVO::Play::GSystem::IComponent, public IPoolable {
public:
    struct Entry {
        EventData Data;
        bool Active = true;
    };
    using EventTable = InsertionOrderedMap<std::string, Entry>;

    // Some event has a hit-point-percent trigger; some has a hit-point-percent interval trigger.
    bool HasHpTrigger = false;
    bool HasHpIntervalTriggers = false;
    // While set, a crowd-control buff holds the entity's event triggers back.
    bool CrowdControl_CancelEvent = false;

    // Stores the context and binds every held trigger and action to it.
    void InitContext(const QARVO::Play::EventAction::EventContext& context);
    // Binds the event to the context and stores it under its id, replacing an event of that id in place.
    void AddEvent(const EventData& data, bool active);
    // Ids not held are skipped.
    void SetActiveEvent(const std::vector<std::string>& eventIds, bool active);
    void RemoveEvent(const EventData& data) { _datas.Remove(data.Id); }
    // Every event, cool time and flag goes.
    void RemoveAllEvent();
    void SetCrowdControl_CancelEvent(bool value) { CrowdControl_CancelEvent = value; }

    // Whether the action `id` last acted on `targetSerial` less than `coolTime` seconds of fixed steps ago.
    // The record lives on the owning actor for an entity that has one (per action and generator id).
    bool IsEventActionRemainCoolTime(const std::string& id, int32_t targetSerial, float coolTime) const;
    // Stamps the record with the current turn; only `targetSerial` is held back from now on.
    void SetEventActionCoolTime(const std::string& id, int32_t targetSerial);

    const EventTable& Datas() const { return _datas; }
    const QARVO::Play::EventAction::EventContext& Context() const { return _context; }

    void OnPrepare() override {}
    void OnReturn() override { RemoveAllEvent(); }

private:
    struct CoolTimeRecord {
        int32_t turnCount = 0;
        std::vector<int32_t> targetSerials;
    };

    // The component that keeps the cool-time records of this entity's actions, and the key within it.
    EventComponent* RecordHolder(const std::string& id, std::string& key) const;
    int32_t TurnCount() const;
    float FixedDeltaTime() const;

    EventTable _datas;
    QARVO::Play::EventAction::EventContext _context;
    InsertionOrderedMap<std::string, CoolTimeRecord> _coolTimes;
};
