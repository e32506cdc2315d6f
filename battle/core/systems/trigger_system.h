#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/trigger_component.h"

namespace QARVO::Play::GSystem {

// Holds the contact rules of every entity.
class TriggerSystem : public ComponentSystem<TriggerComponent, Components::HasTriggerComponent> {};

}  // namespace QARVO::Play::GSystem
