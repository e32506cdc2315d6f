#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The monthly pass tiers. Stored as one byte.
QARVO_ENUM(MonthlyFeeType, uint8_t, Normal = 0, Premium = 1, Jewel_VIP = 2, Jewel_VVIP = 3)
