#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Fires the hit-point-ratio triggers.
class HpRatioSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
