#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The slot a part is worn in. Member names build ids: a part's level-up scroll is "mat_sc_" + the
// slot name, its main-stat rows are named by the slot name.
QARVO_ENUM(EquipmentSlotType, int32_t, _Undefined = 0, Weapon = 1, Armor = 2, Belt = 3, Glove = 4, Boots = 5, Necklace = 6)
