#pragma once

#include "platform/scene/scene_object.h"
#include "platform/scene/vector3.h"
#include "platform/tween/tween.h"

namespace platform {

// Tweens of a scene object's transform. Each dies with the object (see Tween::SetTarget).

// The local scale, to `end` from what it is when the tween begins.
Tween ScaleTo(SceneObject& object, Vector3 end, double seconds);
Tween ScaleTo(SceneObject& object, float uniformEnd, double seconds);
// The local scale, from `from` (shown at once) to what it is now.
Tween ScaleFrom(SceneObject& object, Vector3 from, double seconds);
Tween ScaleFrom(SceneObject& object, float uniformFrom, double seconds);

// The world position.
Tween MoveTo(SceneObject& object, Vector3 end, double seconds);
// The position relative to the parent.
Tween LocalMoveTo(SceneObject& object, Vector3 end, double seconds);

// Shakes the local position in the plane and puts it back at the end (see TweenShake).
Tween ShakePosition(SceneObject& object, double seconds, float strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

}  // namespace platform
