#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

namespace platform {

// What an animation clip's track drives on its object, named so in clip files:
//   Alpha     the object's canvas group alpha, else its image's or text's alpha;
//   Scale     the transform's local scale;
//   Position  the anchored position of a UI node, else the transform's local position;
//   Active    whether the object is active (the last key at or before the time; no blending);
//   Color     the colour of the object's image or text.
QARVO_ENUM(AnimatedProperty, int32_t, Alpha, Scale, Position, Active, Color)

}  // namespace platform
