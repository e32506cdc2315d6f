#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/life_time_component.h"

namespace QARVO::Play::GSystem {

// Holds the life times of short-lived entities.
class LifeTimeSystem : public ComponentSystem<LifeTimeComponent, Components::HasLifeTimeComponent> {};

}  // namespace QARVO::Play::GSystem
