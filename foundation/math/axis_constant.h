#pragma once

#include "foundation/math/vector2.h"

// The battle's reference direction: rotations are measured as the signed angle from it, and a
// move or projectile whose own direction has no length goes along it.
class AxisConstant {
public:
    static constexpr Vector2 Axis{-1, 0};
};
