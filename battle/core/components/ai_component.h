#pragma once

#include "battle/core/components/icomponent.h"

// The component of automatic play of an actor; held by its component manager.
class AIComponent : public QARVO::Play::GSystem::IComponent {};
