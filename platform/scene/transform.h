#pragma once

#include "platform/scene/vector3.h"

namespace platform {

class SceneObject;

// Where a scene object sits: position, rotation and scale relative to its parent, and the world
// values they compose to through the parent chain.
//
// Rotation is one angle in degrees, counter-clockwise around the z axis, which is all a 2D game
// turns by. z positions are scaled by the parents' z scale but never rotated. World rotation is
// the sum of the chain's angles (a mirroring negative scale does not flip it).
//
// A Transform lives and dies with its scene object.
class Transform {
public:
    explicit Transform(const SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    // The product of the chain's scales.
    Vector3 LossyScale() const;

    // From this object's local space to world space, and back. An axis scaled to zero maps back to 0.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    const Transform* ParentTransform() const;

    const SceneObject& owner_;
    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
};

}  // namespace platform
