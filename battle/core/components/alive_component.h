#pragma once

#include "battle/core/components/icomponent.h"

// The component of hit points, death and healing; held by its component manager.
class AliveComponent : public QARVO::Play::GSystem::IComponent {};
