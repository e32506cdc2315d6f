/*
 * Combines whole-pixel rectangles with exclusive right and bottom edges, treating an empty one as
 * covering nothing wherever it lies, and rounds fractional rectangles outwards to whole pixels.
 */
#include "platform/render/pixel_rect.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool PixelRect::Overlaps(const PixelRect& other) const { return !Intersection(other).IsEmpty(); }

bool PixelRect::Holds(const PixelRect& other) const {
    return other.IsEmpty() || (!IsEmpty() && other.x >= x && other.y >= y && other.XMax() <= XMax() && other.YMax() <= YMax());
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    if (IsEmpty() || other.IsEmpty()) return {};
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int right = std::min(XMax(), other.XMax());
    const int bottom = std::min(YMax(), other.YMax());
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // Empty rectangles are left out, as their position would otherwise stretch the union.
    if (other.IsEmpty()) return *this;
    if (IsEmpty()) return other;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(XMax(), other.XMax()) - left, std::max(YMax(), other.YMax()) - top};
}

PixelRect EnclosingPixels(const Rect& rect) {
    // Low edges round down and high edges up, so partly covered pixels count: 1.2 to 3.5 becomes 1
    // to 4, a width of 3. A plain cast would turn -0.5 into 0 and lose a column.
    const int left = static_cast<int>(std::floor(rect.XMin()));
    const int top = static_cast<int>(std::floor(rect.YMin()));
    const int right = static_cast<int>(std::ceil(rect.XMax()));
    const int bottom = static_cast<int>(std::ceil(rect.YMax()));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace platform
