#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The views of the shop popup. Event has no view of its own.
QARVO_ENUM(ShopViewType, int32_t, Shop = 0, Exchange = 1, Event = 2, Package = 3, Luxury = 4)
