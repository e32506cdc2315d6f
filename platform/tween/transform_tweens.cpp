/*
 * Makes tweens of a scene object's transform from the generic factories, giving each a getter and
 * a setter lambda and then the object as target. The lambdas hold a raw Transform pointer, and a
 * node checks its target before it renders, so dropping SetTarget would let a tween write through
 * a dangling pointer. The uniform overloads go through the vector ones and so get the same target.
 */
#include "platform/tween/transform_tweens.h"

#include "platform/tween/tweens.h"

namespace platform {
namespace {

Vector3 Uniform(float scale) { return {scale, scale, scale}; }

}  // namespace

Tween ScaleTo(SceneObject& object, Vector3 end, double seconds) {
    // The target keeps the tween from touching the transform once its object is destroyed.
    Transform* transform = &object.GetTransform();
    return TweenTo<Vector3>([transform] { return transform->LocalScale(); },
                            [transform](Vector3 scale) { transform->SetLocalScale(scale); }, end, seconds)
        .SetTarget(object);
}

Tween ScaleTo(SceneObject& object, float uniformEnd, double seconds) { return ScaleTo(object, Uniform(uniformEnd), seconds); }

Tween ScaleFrom(SceneObject& object, Vector3 from, double seconds) {
    Transform* transform = &object.GetTransform();
    // TweenFrom reads and writes the scale during this call. At scale 1, ScaleFrom 0 followed at
    // once by ScaleFrom 0.5 gives the second tween an end of 0, as that is what the first has just
    // shown.
    return TweenFrom<Vector3>([transform] { return transform->LocalScale(); },
                              [transform](Vector3 scale) { transform->SetLocalScale(scale); }, from, seconds)
        .SetTarget(object);
}

Tween ScaleFrom(SceneObject& object, float uniformFrom, double seconds) {
    return ScaleFrom(object, Uniform(uniformFrom), seconds);
}

Tween MoveTo(SceneObject& object, Vector3 end, double seconds) {
    Transform* transform = &object.GetTransform();
    // The path is laid in world space, so a moving parent does not carry it along, as it does with
    // LocalMoveTo.
    return TweenTo<Vector3>([transform] { return transform->Position(); },
                            [transform](Vector3 position) { transform->SetPosition(position); }, end, seconds)
        .SetTarget(object);
}

Tween LocalMoveTo(SceneObject& object, Vector3 end, double seconds) {
    Transform* transform = &object.GetTransform();
    return TweenTo<Vector3>([transform] { return transform->LocalPosition(); },
                            [transform](Vector3 position) { transform->SetLocalPosition(position); }, end, seconds)
        .SetTarget(object);
}

Tween ShakePosition(SceneObject& object, double seconds, float strength, int vibrato, float randomness, bool fadeOut) {
    Transform* transform = &object.GetTransform();
    return TweenShake<Vector3>([transform] { return transform->LocalPosition(); },
                               [transform](Vector3 position) { transform->SetLocalPosition(position); }, seconds, strength,
                               vibrato, randomness, fadeOut)
        .SetTarget(object);
}

}  // namespace platform
