#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/pixel_rect.h"

namespace platform {

// The part of a picture to draw again, as rectangles that never overlap, so that drawing a frame once
// within each of them puts every pixel of the area through the frame's calls exactly once. A rectangle
// added over others takes them in (their bounding box); past kMostRects they all become one.
class RedrawArea {
public:
    static constexpr size_t kMostRects = 64;

    void Add(PixelRect rect);
    const std::vector<PixelRect>& Rects() const { return rects_; }
    bool IsEmpty() const { return rects_.empty(); }
    int64_t Area() const;
    // Whether `rect` lies partly in the area and partly outside it, or across two of its rectangles.
    bool Cuts(const PixelRect& rect) const;
    bool Holds(const PixelRect& rect) const;

private:
    std::vector<PixelRect> rects_;
};

}  // namespace platform
