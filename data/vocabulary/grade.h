#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The grade of an item. Each family (uncommon, rare, epic, unique, legend) has a base member and
// numbered steps; 16 to 20 name no grade. Stored as these numbers in table files and player
// documents, so the values never change.
QARVO_ENUM(Grade, int32_t,
           Undefined = 0, Common = 1, UnCommon = 2, UnCommon_1 = 3, Rare = 4, Rare_1 = 5, Rare_2 = 6, Epic = 7,
           Epic_1 = 8, Epic_2 = 9, Epic_3 = 10, Unique = 11, Unique_1 = 12, Unique_2 = 13, Unique_3 = 14, Unique_4 = 15,
           Legend = 21, Legend_1 = 22, Legend_2 = 23, Legend_3 = 24, Legend_4 = 25, Legend_5 = 26)
