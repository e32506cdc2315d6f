#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// What kind of hit a damage was; combined when one hit is several at once.
QARVO_ENUM(AttackAttribute, int32_t, Undefined = 0, Normal = 1, Critical = 2, Evade = 4, PoisonShot = 8,
           FireShot = 16, IceShot = 32)
QARVO_ENUM_FLAGS(AttackAttribute)
