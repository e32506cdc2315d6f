#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The kinds of number the battle shows over an actor.
QARVO_ENUM(DamageFontType, int32_t, Undefined = 0, NormalDamage = 1, CriticalDamage = 2, Heal = 3, Defend = 4, SuperArmorHeal = 5,
           CharacterHitDamage = 6)
