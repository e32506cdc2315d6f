/*
 * Rotates, measures, tests and blends plane vectors. Angle hands squared lengths and a dot product
 * to Trigonometry::AngleBetween, and SignedAngle adds the sign to that result. The zero and
 * equality tests work per component, so both components must pass.
 */
#include "foundation/math/float2.h"

#include <cmath>
#include <limits>

#include "foundation/extensions/zero_test.h"
#include "foundation/math/float.h"
#include "foundation/math/trigonometry.h"

namespace {

// Summed in double precision like the squared lengths and rounded once, so that a vector's product
// with itself equals its squared length exactly and equal vectors make a cosine of exactly 1.
float Dot(Vector2 a, Vector2 b) {
    return static_cast<float>(static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y);
}

}  // namespace

Vector2 Float2::Rotate(Vector2 v, float degrees) {
    const float radians = degrees * Trigonometry::kDegToRad;
    const float cosine = Trigonometry::Cos(radians);
    const float sine = Trigonometry::Sin(radians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float Float2::Angle(Vector2 from, Vector2 to) {
    return Trigonometry::AngleBetween(SqrMagnitude(from), SqrMagnitude(to), Dot(from, to));
}

float Float2::SignedAngle(Vector2 from, Vector2 to) {
    const float angle = Angle(from, to);
    // The cross product's sign tells the side: from (1, 0) to (0, 1) it is 1, giving +90.
    const double side = static_cast<double>(from.x) * to.y - static_cast<double>(from.y) * to.x;
    const float signedAngle = side > 0 ? angle : (side < 0 ? -angle : 0.0f);
    // Opposite vectors have a zero cross product, so they reach here as 0 just like equal ones;
    // the negative dot product tells them apart. A tiny negative cross product skips this and can
    // still give about -180.
    if (Extensions::IsZero(signedAngle) && Dot(from, to) < 0) return 180;
    return signedAngle;
}

float Float2::SqrMagnitude(Vector2 v) {
    return static_cast<float>(static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y);
}

float Float2::Magnitude(Vector2 v) {
    return static_cast<float>(std::sqrt(static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y));
}

bool Float2::IsZero(Vector2 v) { return Extensions::IsZero(v.x) && Extensions::IsZero(v.y); }

bool Float2::IsNan(Vector2 v) { return std::isnan(v.x) || std::isnan(v.y); }

bool Float2::EqualValue(Vector2 v, Vector2 other) {
    return Float::EqualValue(v.x, other.x) && Float::EqualValue(v.y, other.y);
}

// One infinite component is enough; negative infinity does not count.
bool Float2::IsPositiveInfinity(Vector2 v) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    return v.x == infinity || v.y == infinity;
}

Vector2 Float2::Lerp(Vector2 a, Vector2 b, float t) {
    const float weight = Float::Clamp01(t);
    return {a.x + (b.x - a.x) * weight, a.y + (b.y - a.y) * weight};
}
