#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Creates and destroys areas.
class AreaSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
