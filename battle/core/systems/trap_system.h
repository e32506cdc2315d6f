#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Places and removes traps.
class TrapSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
