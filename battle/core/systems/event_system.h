#pragma once

#include "battle/core/component_managers/pooling_component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/event_component.h"

namespace QARVO::Play::GSystem {

// Holds the data-driven events of every entity and offers them their triggers.
class EventSystem : public PoolingComponentSystem<EventComponent, Components::HasEventComponent> {};

}  // namespace QARVO::Play::GSystem
