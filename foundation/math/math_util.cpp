/*
 * Converts battle angles to directions, lays offsets along them, and rounds, wraps and clamps
 * numbers. DegreeToVector2 feeds the angle form of GetOffset, DeltaAngle builds on Repeat, and
 * Repeat on the float Clamp. The 3D angles go through Trigonometry::AngleBetween, as the 2D ones
 * in Float2 do.
 */
#include "foundation/math/math_util.h"

#include <cmath>
#include <limits>

#include "foundation/extensions/zero_test.h"
#include "foundation/math/trigonometry.h"

using platform::Vector3;

namespace {

// The factor this conversion has always used, a little less precise than the others.
constexpr float kDirectionDegToRad = 0.01745329f;

// Summed in double precision like the squared lengths and rounded once, so that equal vectors make a
// cosine of exactly 1.
float Dot(Vector3 a, Vector3 b) {
    return static_cast<float>(static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
                              static_cast<double>(a.z) * b.z);
}

float SqrMagnitude(Vector3 v) {
    return static_cast<float>(static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y +
                              static_cast<double>(v.z) * v.z);
}

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

Vector2 MathUtil::DegreeToVector2(int32_t degree) {
    // The quarter turn and the negated results put 0 at (0, -1): the cosine of 90 degrees is about
    // 0 and the sine is 1.
    const float radians = static_cast<float>(degree + 90) * kDirectionDegToRad;
    return {-Trigonometry::Cos(radians), -Trigonometry::Sin(radians)};
}

Vector2 MathUtil::GetOffset(int32_t angle, Vector2 offset) { return GetOffset(DegreeToVector2(angle), offset); }

// With direction (0, -1), offset (1, 2) becomes (-1, -2). The result scales with the direction's
// length.
Vector2 MathUtil::GetOffset(Vector2 direction, Vector2 offset) {
    return {offset.y * direction.x + offset.x * direction.y, offset.y * direction.y - offset.x * direction.x};
}

// Unlike GetOffset, angle 0 leaves the offset as it is, apart from rounding; 90 turns (1, 0) into
// (0, 1).
Vector2 MathUtil::GetOffset2(int32_t angle, Vector2 offset) {
    const float radius = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    const float degrees = std::atan2(offset.y, offset.x) * Trigonometry::kRadToDeg + static_cast<float>(angle);
    const float radians = degrees * Trigonometry::kDegToRad;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

float MathUtil::Angle(Vector3 from, Vector3 to) {
    return Trigonometry::AngleBetween(SqrMagnitude(from), SqrMagnitude(to), Dot(from, to));
}

float MathUtil::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float side = Dot(axis, Cross(from, to));
    // Parallel and opposite vectors both end here, so opposite ones give 0, not 180 as in
    // Float2::SignedAngle.
    if (side == 0) return 0;
    return side > 0 ? Angle(from, to) : -Angle(from, to);
}

bool MathUtil::Approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    // The tolerance grows with the larger magnitude: about 0.001 at 1000. The comparison is
    // strict, so without the fixed minimum 0 would not match 0.
    return std::fabs(b - a) < std::fmax(0.000001f * scale, Extensions::kFloatEpsilon * 8);
}

int32_t MathUtil::RoundToInt(float f) {
    // Widening to double keeps the added half from rounding a value just under 0.5 up to 1.
    const double value = f;
    const double nearest = std::floor(value + 0.5);
    // A value exactly halfway goes to the even neighbour.
    const double rounded = (nearest - value == 0.5 && std::fmod(nearest, 2.0) != 0) ? nearest - 1 : nearest;
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    // Written as a negated range test so that NaN, which fails both comparisons, also returns
    // here; casting it or an out-of-range value would be undefined.
    if (!(rounded >= low && rounded <= high)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}

float MathUtil::DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(target - current, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

// Floor rounds down, so negative values wrap upwards: -30 with length 360 gives 330. The clamp
// absorbs rounding that lands just outside the range.
float MathUtil::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float MathUtil::Floor(float f) { return std::floor(f); }

float MathUtil::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

Vector2 MathUtil::NewVector(float f) { return {f, f}; }

int64_t MathUtil::Min(int64_t a, int64_t b) { return a < b ? a : b; }

int64_t MathUtil::Max(int64_t a, int64_t b) { return a > b ? a : b; }

int64_t MathUtil::Clamp(int64_t value, int64_t min, int64_t max) {
    if (value < min) return min;
    if (value < max) return value;
    return max;
}
