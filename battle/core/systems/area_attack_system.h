#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Deals the damage of area hits.
class AreaAttackSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
