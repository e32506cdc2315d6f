#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The tags of the user log's lines.
QARVO_ENUM(UserLogType, int32_t, _Undefined = 0, ShopPurchase = 1, UseGold = 3, UseJewel = 4, PartsCombine = 5,
           RuneCombine = 6)
