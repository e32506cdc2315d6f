#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The performance tiers a device may run.
QARVO_ENUM(PerformanceType, int32_t, Undefined = 0, Low = 1, Medium = 2, High = 3)
