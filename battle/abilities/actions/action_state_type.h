#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The phase of a skill action: idle, wind-up, lead-in, its work, tail, recovery, waiting for the
// skill slot, and stopped from outside.
QARVO_ENUM(ActionStateType, int32_t, Undefined = 0, None = 1, Ready = 2, Start = 3, Active = 4, End = 5, Finish = 6, CoolTime = 7,
           Suspend = 8)
