#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/status_component.h"

namespace QARVO::Play::GSystem {

// Holds the stats of every entity.
class StatusSystem : public ComponentSystem<StatusComponent, Components::HasStatusComponent> {};

}  // namespace QARVO::Play::GSystem
