#include "battle/abilities/events/event_factory.h"
#include "battle/core/components/component_markers.h"

namespace QARVO::Play::Components {

::EventData HasEventComponent::CreateEvent(const ::EventInfo& eventInfo) { return EventAction::EventFactory::CreateEventDefault(*this, eventInfo); }

}  // namespace QARVO::Play::Components
