#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Keeps the actor lists of the two sides.
class TeamSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
