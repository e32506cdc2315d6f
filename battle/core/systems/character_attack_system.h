#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Deals the damage of the characters' contact attacks.
class CharacterAttackSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
