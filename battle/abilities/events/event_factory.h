#pragma once

#include <memory>

#include "battle/abilities/events/event_data.h"

class EventActionInfo;
class EventInfo;
class EventTriggerInfo;

namespace QARVO::Play::Components {
class HasEventComponent;
}
namespace QARVO::Play::Entities {
class IEntity;
}

// Turns event records into the run-time events of one entity. A record kind the entity cannot carry
// (an interval trigger on an entity without hit points, a monster skill on a character) gives none.
namespace QARVO::Play::EventAction::EventFactory {

// Empty (no trigger, no action) when either half cannot be built; the action is not built without a trigger.
EventData CreateEventDefault(Components::HasEventComponent& entity, const EventInfo& eventInfo);
std::shared_ptr<IEventTrigger> CreateTrigger(Components::HasEventComponent& entity, const EventTriggerInfo* info);
std::shared_ptr<IEventAction> CreateAction(Entities::IEntity& entity, const EventActionInfo* info);

}  // namespace QARVO::Play::EventAction::EventFactory
