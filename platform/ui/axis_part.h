#pragma once

#include "platform/render/vector2.h"
#include "platform/ui/rect_transform.h"

namespace platform {

// The x or the y of a value, for layout code written once for both axes.
inline float AxisPart(const Vector2& value, RectAxis axis) { return axis == RectAxis::Horizontal ? value.x : value.y; }
inline float& AxisPart(Vector2& value, RectAxis axis) { return axis == RectAxis::Horizontal ? value.x : value.y; }

}  // namespace platform
