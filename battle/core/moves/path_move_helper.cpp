/*
 * Converts the backward vector of a walk to degrees from -180 to 180: (0, 1) gives 90.
 */
#include "battle/core/moves/path_move_helper.h"

#include <cmath>

float PathMoveHelper::CalculateAngle(platform::Vector3 direction) {
    const float squared = direction.x * direction.x + direction.y * direction.y + direction.z * direction.z;
    // The limit applies to the squared length, so it cuts off vectors shorter than about 0.00001.
    if (squared < 9.9999994e-11f) return 0;
    return std::atan2(direction.y, direction.x) * 57.29578f;
}
