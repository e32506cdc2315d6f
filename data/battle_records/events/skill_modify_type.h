#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// How a change of a slot's charge reads its value: a fraction of the cool time, the remaining seconds,
// or seconds taken off the charge.
QARVO_ENUM(SkillModifyType, int32_t, Undefined = 0, Percent = 1, Fixed = 2, PlusMinus = 3)
