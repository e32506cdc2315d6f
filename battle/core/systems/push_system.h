#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Pushes and pulls monsters along the path.
class PushSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
