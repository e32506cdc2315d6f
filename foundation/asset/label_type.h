#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

namespace QARVO::Asset {

// The asset labels. A member's name is the label's text: the label folder of the content and the
// first segment of its assets' addresses.
QARVO_ENUM(LabelType, int32_t,
           audio = 0, atlas = 1, character = 2, data = 3, effect = 4, font = 5, monster = 6, map = 7,
           mapeffect = 8, ui = 9, trigger = 10, excel = 11, scene = 12, rawimage = 13, material = 14)

}  // namespace QARVO::Asset
