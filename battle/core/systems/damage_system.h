#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Computes the damage of every blow.
class DamageSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
