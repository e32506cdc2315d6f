#pragma once

#include <optional>

#include "platform/render/vector2.h"

namespace platform {

// An axis-aligned rectangle given by its lowest corner and its size. Which way y points is the
// caller's: the UI works with y up, the drawing target with y down; the arithmetic is the same.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    // The low edges are inside and the high edges are not, so two rectangles that touch never both
    // hold a point.
    bool Contains(Vector2 point) const;
    // None when they do not overlap.
    std::optional<Rect> Intersection(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
