#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The kind of an item; an id's kind follows from the id itself ("chara_", "Eq_Parts", "Eq_Rune_",
// "Eq_Relic_", "mat_", "box_").
QARVO_ENUM(ItemType, int32_t, Undefined = 0, Character = 1, Parts = 2, Rune = 3, Relic = 4, Material = 5, Box = 6)
