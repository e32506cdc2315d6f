#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Watches for the end of the battle.
class GameOverSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
