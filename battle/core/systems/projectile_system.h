#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Creates, flies and ends projectiles.
class ProjectileSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
