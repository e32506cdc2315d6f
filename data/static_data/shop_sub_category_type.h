#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The kind of box a shop product sells; purchases of each kind are counted apart.
QARVO_ENUM(ShopSubCategoryType, int32_t, Undefined = 0, PartsBox = 1, RuneBox = 2, GrowthBox = 3, CharacterBox = 4)
