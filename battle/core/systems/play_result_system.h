#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Keeps the battle's statistics and builds its result.
class PlayResultSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
