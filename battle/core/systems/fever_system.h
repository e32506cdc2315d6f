#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Runs fever mode.
class FeverSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
