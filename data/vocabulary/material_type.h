#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The kind of a material item.
QARVO_ENUM(MaterialType, int32_t, Undefined = 0, Key = 1, Scroll = 2, Ticket = 3, Soul = 4, Coin = 5)
