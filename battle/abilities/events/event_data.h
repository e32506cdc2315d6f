#pragma once

#include <memory>
#include <string>
#include <utility>

#include "battle/abilities/events/event_contracts.h"

// The run-time form of an event: its record id, its trigger and its action. Empty (both none) when
// either half could not be built for the entity.
class EventData {
public:
    std::string Id;
    std::shared_ptr<QARVO::Play::EventAction::IEventTrigger> EventTrigger;
    std::shared_ptr<QARVO::Play::EventAction::IEventAction> EventAction;

    EventData() = default;
    EventData(std::string id, std::shared_ptr<QARVO::Play::EventAction::IEventTrigger> trigger,
              std::shared_ptr<QARVO::Play::EventAction::IEventAction> action)
        : Id(std::move(id)), EventTrigger(std::move(trigger)), EventAction(std::move(action)) {}

    bool IsComplete() const { return EventTrigger != nullptr && EventAction != nullptr; }
};
