#pragma once

#include <cstdint>

#include "platform/render/rect.h"

namespace platform {

// A rectangle of whole pixels of a drawing target (y down from its top row); the high edges are outside.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int XMax() const { return x + width; }
    int YMax() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    int64_t Area() const { return IsEmpty() ? 0 : static_cast<int64_t>(width) * height; }
    bool Overlaps(const PixelRect& other) const;
    bool Holds(const PixelRect& other) const;
    // Empty when they do not overlap.
    PixelRect Intersection(const PixelRect& other) const;
    // The smallest rectangle holding both; an empty one adds nothing.
    PixelRect Union(const PixelRect& other) const;
    PixelRect Grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The whole pixels that hold every pixel `rect` touches; the rectangle must be finite and lie within
// the range of int.
PixelRect EnclosingPixels(const Rect& rect);

}  // namespace platform
