#pragma once

#include "foundation/math/vector2.h"

// 2D vector helpers of the battle: rotation, angles, lengths and tests. Angles are in degrees,
// positive counter-clockwise (from the x axis towards the y axis).
class Float2 {
public:
    // v rotated counter-clockwise by `degrees`.
    static Vector2 Rotate(Vector2 v, float degrees);
    // The unsigned angle between the vectors, 0 to 180; 0 when either has no length.
    static float Angle(Vector2 from, Vector2 to);
    // The angle from `from` to `to`, positive when `to` lies counter-clockwise of `from`; 180 for
    // opposite directions.
    static float SignedAngle(Vector2 from, Vector2 to);
    static float SqrMagnitude(Vector2 v);
    static float Magnitude(Vector2 v);
    static bool IsZero(Vector2 v);
    static bool IsNan(Vector2 v);
    static bool EqualValue(Vector2 v, Vector2 other);
    static bool IsPositiveInfinity(Vector2 v);
    // t is limited to [0, 1] first.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
};
