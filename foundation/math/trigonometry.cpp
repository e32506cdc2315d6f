/*
 * Wraps the double-precision functions of the standard library and turns squared lengths and a dot
 * product into an angle.
 */
#include "foundation/math/trigonometry.h"

#include <cmath>

namespace Trigonometry {

float Cos(float radians) { return static_cast<float>(std::cos(static_cast<double>(radians))); }
float Sin(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }
float Acos(float cosine) { return static_cast<float>(std::acos(static_cast<double>(cosine))); }

float AngleBetween(float sqrMagnitudeFrom, float sqrMagnitudeTo, float dot) {
    // Multiplied in double, because two large squared lengths such as 1e30 would overflow a float.
    const auto denominator = static_cast<float>(
        std::sqrt(static_cast<double>(sqrMagnitudeFrom) * static_cast<double>(sqrMagnitudeTo)));
    // The cutoff applies to the product of both lengths, so two vectors of length 1e-8 give 0.
    if (denominator < 1e-15f) return 0;
    float cosine = dot / denominator;
    if (std::isnan(cosine) || cosine > 1) cosine = 1;
    if (cosine < -1) cosine = -1;
    return Acos(cosine) * kRadToDeg;
}

}  // namespace Trigonometry
