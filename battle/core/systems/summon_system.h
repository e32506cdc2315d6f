#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Spawns actors onto the map.
class SummonSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
