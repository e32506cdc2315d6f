#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// How a stat change applies to a stat: added, subtracted, as a factor (factors of one stat add up),
// or replacing the value or the base value.
QARVO_ENUM(StatusModifyType, int32_t, Undefined = 0, Add = 1, Minus = 2, Multiply = 3, Overwrite = 4, OverwriteToBase = 5)
