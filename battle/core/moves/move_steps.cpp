/*
 * Stateless helpers that turn degrees into a direction and cap a step so that it lands on its
 * target instead of passing it.
 */
#include "battle/core/moves/move_steps.h"

#include <cmath>

namespace MoveSteps {

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
}

Vector2 Facing(float degrees) {
    const float radians = degrees * kDegreesToRadians;
    return {-std::cos(radians), -std::sin(radians)};
}

Vector2 MoveTowards(Vector2 position, platform::Vector3 target, float maxDistance) {
    const float dx = target.x - position.x;
    const float dy = target.y - position.y;
    const float dz = target.z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    // The zero test keeps the division below from 0/0 even for a negative maxDistance.
    if (distance == 0 || distance <= maxDistance) return {target.x, target.y};
    // From (0, 0) towards (3, 4, 0) by 2, the distance is 5 and the result (1.2, 1.6). A target z
    // other than 0 makes the step in the plane shorter.
    return {position.x + dx / distance * maxDistance, position.y + dy / distance * maxDistance};
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace MoveSteps
