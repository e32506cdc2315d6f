#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The player document that stores an item of each kind.
QARVO_ENUM(ItemDbType, int32_t, Undefined = 0, Character = 1, Equipment = 2, Consume = 3, Rune = 4, Relic = 5)
