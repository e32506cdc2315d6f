#pragma once

#include <cstdint>

#include "foundation/math/vector2.h"
#include "platform/scene/vector3.h"

// Direction and rotated-offset conversions, rounding, angle and range wrapping, and clamps.
class MathUtil {
public:
    // The unit direction of a battle angle: 0 points down (0, -1), 90 right, 180 up, 270 left.
    static Vector2 DegreeToVector2(int32_t degree);
    // `offset` laid along the direction of `angle`: offset.y runs along it and offset.x along it
    // turned a quarter turn clockwise.
    static Vector2 GetOffset(int32_t angle, Vector2 offset);
    // The same along a given direction, which is not normalised.
    static Vector2 GetOffset(Vector2 direction, Vector2 offset);
    // `offset` rotated counter-clockwise by `angle` degrees through its polar form.
    static Vector2 GetOffset2(int32_t angle, Vector2 offset);

    static float Angle(platform::Vector3 from, platform::Vector3 to);
    // Angle(from, to) signed by which side of `axis` the turn from `from` to `to` lies.
    static float SignedAngle(platform::Vector3 from, platform::Vector3 to, platform::Vector3 axis);

    static bool Approximately(float a, float b);
    // The nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4). A value that
    // is not a number or lies beyond the 32-bit range gives the smallest 32-bit integer.
    static int32_t RoundToInt(float f);
    // The shortest signed turn from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // t wrapped into [0, length].
    static float Repeat(float t, float length);
    static float Floor(float f);
    static float Clamp(float value, float min, float max);
    static Vector2 NewVector(float f);

    static int64_t Min(int64_t a, int64_t b);
    static int64_t Max(int64_t a, int64_t b);
    static int64_t Clamp(int64_t value, int64_t min, int64_t max);
};
