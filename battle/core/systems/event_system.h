#pragma once

#include <memory>

#include "battle/core/component_managers/pooling_component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/event_component.h"

class EventInfo;

namespace QARVO::Play::GSystem {

// Holds the data-driven events of every entity and offers them their triggers.
class EventSystem : public PoolingComponentSystem<EventComponent, Components::HasEventComponent> {
public:
    // Gives the entity a data-driven event. Until events run this gives nothing.
    virtual void AddEvent(Components::HasEventComponent& /*entity*/, std::shared_ptr<EventInfo> /*eventInfo*/) {}
    // Removes every event of the entity, with its cool times and flags.
    virtual void RemoveAllEvent(Components::HasEventComponent& /*entity*/) {}
};

}  // namespace QARVO::Play::GSystem
