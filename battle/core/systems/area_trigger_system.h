#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Turns the contacts of areas into hits.
class AreaTriggerSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
