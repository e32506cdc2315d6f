#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Holds monsters back at the characters they touch and runs suicide attacks.
class MonsterTriggerSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
