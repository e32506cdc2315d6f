#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/invincible_component.h"

namespace QARVO::Play::GSystem {

// Holds the invincibility windows of the actors.
class InvincibleSystem : public ComponentSystem<InvincibleComponent, Components::HasInvincibleComponent> {};

}  // namespace QARVO::Play::GSystem
