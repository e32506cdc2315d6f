#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// A party slot.
QARVO_ENUM(CharacterSlotType, int32_t, _Undefined = 0, Slot1 = 1, Slot2 = 2, Slot3 = 3)
