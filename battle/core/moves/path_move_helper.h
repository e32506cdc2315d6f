#pragma once

#include "platform/scene/vector3.h"

// The facing of a path walker from the backward vector of its walk.
class PathMoveHelper {
public:
    // atan2(y, x) in degrees; 0 for a vector too short to have a direction.
    static float CalculateAngle(platform::Vector3 direction);
};
