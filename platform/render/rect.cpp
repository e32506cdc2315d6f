/*
 * Tests and cuts float rectangles by their edges: Contains leaves the high edges out, and
 * Intersection gives no value for rectangles that merely touch, such as 0..10 and 10..20.
 */
#include "platform/render/rect.h"

#include <algorithm>

namespace platform {

bool Rect::Contains(Vector2 point) const {
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
}

std::optional<Rect> Rect::Intersection(const Rect& other) const {
    const Vector2 low{std::max(XMin(), other.XMin()), std::max(YMin(), other.YMin())};
    const Vector2 high{std::min(XMax(), other.XMax()), std::min(YMax(), other.YMax())};
    if (high.x <= low.x || high.y <= low.y) return std::nullopt;
    return FromMinMax(low, high);
}

}  // namespace platform
