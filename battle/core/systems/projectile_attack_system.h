#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Deals the damage of projectile hits.
class ProjectileAttackSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
