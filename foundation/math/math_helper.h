#pragma once

#include <cstdint>

#include "foundation/math/vector2.h"

// Segment crossing and percentage growth.
class MathHelper {
public:
    // Whether segment AP1-AP2 crosses segment BP1-BP2, and where. Parallel or degenerate segments,
    // and segments that meet only at both start points, do not cross; IP is then the zero vector.
    static bool GetIntersectPoint(Vector2 AP1, Vector2 AP2, Vector2 BP1, Vector2 BP2, Vector2& IP);
    // (to - from) / from * 100; 0 when from is 0. The difference wraps as the integer type does.
    static float GetIncreasePercent(int32_t from, int32_t to);
    static float GetIncreasePercent(int64_t from, int64_t to);
};
