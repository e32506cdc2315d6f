#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Bounces projectiles on to their next target.
class RicochetSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
