#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

namespace platform {

// Where a text block sits in its rectangle, and how its lines align.
QARVO_ENUM(TextAnchor, int32_t, UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4,
           MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8)

// Wrap: lines break at the rectangle's width. Overflow: lines break only at line feeds.
QARVO_ENUM(HorizontalWrapMode, int32_t, Wrap = 0, Overflow = 1)
// Truncate: lines that do not fit the rectangle's height are not shown. Overflow: all lines show.
QARVO_ENUM(VerticalWrapMode, int32_t, Truncate = 0, Overflow = 1)

// 0 for the left column of anchors, 0.5 for the centre one, 1 for the right one.
float HorizontalShare(TextAnchor anchor);
// 0 for the lower row, 0.5 for the middle one, 1 for the upper one.
float VerticalShare(TextAnchor anchor);

}  // namespace platform
