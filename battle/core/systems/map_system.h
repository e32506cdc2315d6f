#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Holds the map path with its tiles and spawn points.
class MapSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
