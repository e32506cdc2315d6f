#pragma once

#include "foundation/math/vector2.h"
#include "platform/scene/vector3.h"

// Shared arithmetic of the moves.
namespace MoveSteps {

// The unit direction of angle θ: (-cos θ, -sin θ).
Vector2 Facing(float degrees);
// From `position` towards `target` by at most `maxDistance`; the distance counts the target's z.
Vector2 MoveTowards(Vector2 position, platform::Vector3 target, float maxDistance);
float Length(Vector2 v);

}  // namespace MoveSteps
