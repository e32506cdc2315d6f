#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/components/component_markers.h"

namespace QARVO::Play::GSystem {

// Holds hit points and decides life and death.
class AliveSystem : public ComponentSystem<AliveComponent, Components::HasAliveComponent> {};

}  // namespace QARVO::Play::GSystem
