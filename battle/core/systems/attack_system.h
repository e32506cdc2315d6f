#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Resolves one attack of an actor on another.
class AttackSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
