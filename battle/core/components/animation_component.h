#pragma once

#include "battle/core/components/icomponent.h"

// The component of the animation state an actor shows; held by its component manager.
class AnimationComponent : public QARVO::Play::GSystem::IComponent {};
