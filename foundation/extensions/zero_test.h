#pragma once

#include <cmath>
#include <limits>

namespace Extensions {

// The smallest positive single-precision value: the game's tolerance for "no length" and "equal".
inline constexpr float kFloatEpsilon = std::numeric_limits<float>::denorm_min();

// True for zero and for the smallest single-precision value of either sign.
inline bool IsZero(float v) { return std::fabs(v) <= kFloatEpsilon; }

}  // namespace Extensions
