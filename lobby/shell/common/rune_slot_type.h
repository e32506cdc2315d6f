#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The six places a character wears runes in, and relics alike; a worn rune's or relic's EquippedSlot
// holds the number, 0 when unworn.
QARVO_ENUM(RuneSlotType, int32_t, _Undefined = 0, Slot1 = 1, Slot2 = 2, Slot3 = 3, Slot4 = 4, Slot5 = 5, Slot6 = 6)
