#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/animation_component.h"
#include "battle/core/components/component_markers.h"

namespace QARVO::Play::GSystem {

// Holds the animation state that every actor shows.
class AnimationSystem : public ComponentSystem<AnimationComponent, Components::HasAnimationComponent> {};

}  // namespace QARVO::Play::GSystem
