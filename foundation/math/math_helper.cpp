/*
 * Finds where two segments cross by solving for the position along each, and computes percentage
 * growth through one template shared by both integer widths.
 */
#include "foundation/math/math_helper.h"

#include <cmath>
#include <type_traits>

#include "foundation/extensions/zero_test.h"

namespace {

template <class Integer>
float IncreasePercent(Integer from, Integer to) {
    using Unsigned = std::make_unsigned_t<Integer>;
    if (from == 0) return 0;
    // Subtracting as unsigned makes an overflowing difference wrap, where signed subtraction would
    // be undefined.
    const auto difference = static_cast<Integer>(static_cast<Unsigned>(to) - static_cast<Unsigned>(from));
    return static_cast<float>(difference) / static_cast<float>(from) * 100.0f;
}

bool OutsideUnit(double position) { return position < 0 || position > 1; }

}  // namespace

bool MathHelper::GetIntersectPoint(Vector2 AP1, Vector2 AP2, Vector2 BP1, Vector2 BP2, Vector2& IP) {
    IP = {};
    const Vector2 dA = AP2 - AP1;
    const Vector2 dB = BP2 - BP1;
    // The cross product of the directions is zero when they are parallel. For (0,0)-(2,2) against
    // (0,2)-(2,0) it is -8, both positions come out as 0.5, and the crossing is (1, 1).
    const float under = dA.x * dB.y - dA.y * dB.x;
    if (std::fabs(under) < Extensions::kFloatEpsilon) return false;
    const Vector2 startGap = AP1 - BP1;
    const double alongA = static_cast<double>(startGap.y * dB.x - startGap.x * dB.y) / under;
    if (OutsideUnit(alongA)) return false;
    const double alongB = static_cast<double>(dA.x * startGap.y - dA.y * startGap.x) / under;
    // Positions 0 and 1 count as inside, so touching at an end point is a crossing, except start
    // on start.
    if (OutsideUnit(alongB)) return false;
    if (std::fabs(alongA) < Extensions::kFloatEpsilon && std::fabs(alongB) < Extensions::kFloatEpsilon) return false;
    const auto t = static_cast<float>(alongA);
    IP = {AP1.x + t * dA.x, AP1.y + t * dA.y};
    return true;
}

float MathHelper::GetIncreasePercent(int32_t from, int32_t to) { return IncreasePercent(from, to); }

float MathHelper::GetIncreasePercent(int64_t from, int64_t to) { return IncreasePercent(from, to); }
