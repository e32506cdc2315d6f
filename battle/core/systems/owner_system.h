#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/owner_component.h"

namespace QARVO::Play::GSystem {

// Holds the side and the owner of every entity.
class OwnerSystem : public ComponentSystem<OwnerComponent, Components::HasOwnerComponent> {};

}  // namespace QARVO::Play::GSystem
