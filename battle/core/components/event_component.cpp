/*
 * Stores an entity's events, binds their triggers and actions to its context and keeps the cool
 * times of actions per target. RecordHolder decides where a cool time lives, which may be the
 * owning actor's component, so entities with the same owner and generator id share it. Elapsed
 * time is counted in world turns times the fixed step.
 */
#include "battle/core/components/event_component.h"

#include <algorithm>

#include "battle/abilities/events/abstract_event_trigger.h"
#include "battle/abilities/generators/abstract_generator.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/generator_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/world/manual_system_group.h"

using QARVO::Play::EventAction::HpPercentEventTrigger;
using QARVO::Play::EventAction::HpPercentIntervalEventTrigger;

void EventComponent::InitContext(const QARVO::Play::EventAction::EventContext& context) {
    _context = context;
    for (const auto& [id, entry] : _datas) {
        // Rebinds events that were added under an earlier or still empty context; either half of
        // an event may be absent.
        if (entry.Data.EventTrigger) entry.Data.EventTrigger->SetContext(context);
        if (entry.Data.EventAction) entry.Data.EventAction->SetContext(context);
    }
}

void EventComponent::AddEvent(const EventData& data, bool active) {
    if (data.EventTrigger) data.EventTrigger->SetContext(_context);
    if (data.EventAction) data.EventAction->SetContext(_context);
    _datas.Set(data.Id, Entry{data, active});
    if (dynamic_cast<HpPercentEventTrigger*>(data.EventTrigger.get()) != nullptr) {
        HasHpTrigger = true;
        // Tested only inside the percent branch, so an interval trigger raises both flags.
        // RemoveAllEvent lowers them; removing or replacing a single event does not.
        if (dynamic_cast<HpPercentIntervalEventTrigger*>(data.EventTrigger.get()) != nullptr) HasHpIntervalTriggers = true;
    }
}

void EventComponent::SetActiveEvent(const std::vector<std::string>& eventIds, bool active) {
    for (const std::string& id : eventIds) {
        if (Entry* entry = _datas.Find(id)) entry->Active = active;
    }
}

void EventComponent::RemoveAllEvent() {
    _datas.Clear();
    _coolTimes.Clear();
    HasHpTrigger = false;
    HasHpIntervalTriggers = false;
    CrowdControl_CancelEvent = false;
}

EventComponent* EventComponent::RecordHolder(const std::string& id, std::string& key) const {
    auto* self = const_cast<EventComponent*>(this);
    // The line break separates the two ids: action "a" gives "a\n" alone and "a\ng" with generator
    // "g".
    key = id + '\n';
    QARVO::Play::GSystem::ManagerCacheSystem* cache = _context.Cache;
    // Any missing link on the way to the owner's component falls back to this one.
    if (cache == nullptr || _context.Entity == nullptr || cache->OwnerSystem() == nullptr) return self;
    const OwnerComponent* own = cache->OwnerSystem()->GetComponent(_context.Entity->Serial());
    ActorEntity* owner = own != nullptr ? own->Owner() : nullptr;
    EventComponent* holder = owner != nullptr && cache->EventSystem() != nullptr ? cache->EventSystem()->GetComponent(*owner) : nullptr;
    if (holder == nullptr) return self;
    if (cache->GeneratorSystem() != nullptr && own->OwnerGeneratorSerial() != 0) {
        // Uses the generator's id, not its serial, so generators with equal ids share one record.
        if (const auto* generator = cache->GeneratorSystem()->Get(own->OwnerGeneratorSerial())) key += generator->Id();
    }
    return holder;
}

int32_t EventComponent::TurnCount() const { return _context.Cache != nullptr ? _context.Cache->Group().TurnCount() : 0; }

float EventComponent::FixedDeltaTime() const { return _context.Cache != nullptr ? _context.Cache->Group().FixedDeltaTime() : 0; }

bool EventComponent::IsEventActionRemainCoolTime(const std::string& id, int32_t targetSerial, float coolTime) const {
    std::string key;
    const EventComponent* holder = RecordHolder(id, key);
    const CoolTimeRecord* record = holder->_coolTimes.Find(key);
    if (record == nullptr) return false;
    if (std::find(record->targetSerials.begin(), record->targetSerials.end(), targetSerial) == record->targetSerials.end()) return false;
    // With a step of 0.25 and a cool time of 3, ten turns make 2.5 seconds and the target is still
    // held back; twelve make 3 and it is free. Without a cache the elapsed time is 0.
    return FixedDeltaTime() * static_cast<float>(TurnCount() - record->turnCount) < coolTime;
}

void EventComponent::SetEventActionCoolTime(const std::string& id, int32_t targetSerial) {
    std::string key;
    EventComponent* holder = RecordHolder(id, key);
    // Replaces the whole record: after acting on target 1 and then 2, target 1 is free at once.
    // The turn is read through this component's context, as in the check above, even when the
    // record lives elsewhere.
    holder->_coolTimes.Set(key, CoolTimeRecord{TurnCount(), {targetSerial}});
}
