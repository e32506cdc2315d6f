#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Finds any entity of the battle by its serial.
class EntitySystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
