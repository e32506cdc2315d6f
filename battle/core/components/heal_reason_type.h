#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// Why an actor was healed; passed along with the heal and not otherwise used.
QARVO_ENUM(HealReasonType, int32_t, Undefined = 0, Skill = 1, HpBoost = 2, LevelUp = 3, Actor = 4, Item = 5, BloodSuck = 6, ExtraLife = 7,
           Buff = 8)
