#pragma once

#include <cmath>
#include <numbers>

#include "platform/scene/vector3.h"

namespace platform::transform_math {

// The steps a transform composes its chain with, shared by everything that must give exactly the
// values Transform gives.
inline Vector3 Rotated(Vector3 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // Most objects never turn; at a zero angle (of either sign) these are the values cos and sin give.
    const bool turned = radians != 0;
    const float cosine = turned ? std::cos(radians) : 1.0f;
    const float sine = turned ? std::sin(radians) : radians;
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine, v.z};
}

inline Vector3 Scaled(Vector3 v, Vector3 scale) { return {v.x * scale.x, v.y * scale.y, v.z * scale.z}; }

}  // namespace platform::transform_math
