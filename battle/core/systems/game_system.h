#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Starts the battle and declares its clear or loss.
class GameSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
