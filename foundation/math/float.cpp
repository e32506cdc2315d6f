/*
 * Compares floats within a tolerance and limits them to [0, 1]; Clamp01 passes NaN through
 * unchanged.
 */
#include "foundation/math/float.h"

#include <cmath>

#include "foundation/extensions/zero_test.h"

bool Float::EqualValue(float v, float other) { return std::fabs(v - other) <= Extensions::kFloatEpsilon; }

float Float::Clamp01(float value) {
    if (value < 0) return 0;
    if (value > 1) return 1;
    return value;
}
