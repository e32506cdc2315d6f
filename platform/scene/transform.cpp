/*
 * Composes world values by recursing up the parent chain on each call. Nothing is cached, so a
 * change to an ancestor shows in the next read. The world setters run the inverse through the
 * parent and store a local value.
 */
#include "platform/scene/transform.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/transform_math.h"

namespace platform {
namespace {

using transform_math::Rotated;
using transform_math::Scaled;

// A division by one gives the value itself, and most scales are one.
float DividedOrZero(float value, float divisor) { return divisor == 1 ? value : divisor == 0 ? 0 : value / divisor; }

}  // namespace

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = ParentTransform();
    // With a parent at x 10 scaled by 2 and not turned, world x 14 is stored as 2.
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
}

float Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float degrees) {
    const Transform* parent = ParentTransform();
    // World 90 under a parent at 30 stores 60; angles are not wrapped to one turn.
    localRotation_ = parent ? degrees - parent->Rotation() : degrees;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? Scaled(parent->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then turn, then move: point (1, 0) with scale 2, angle 90 and position (5, 0) lands
    // at (5, 2).
    const Vector3 inParent = localPosition_ + Rotated(Scaled(local, localScale_), localRotation_);
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = ParentTransform();
    // The inverse starts at the root and works down, undoing move, turn and scale in that order:
    // (5, 2) becomes (0, 2), (2, 0), then (1, 0).
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = Rotated(inParent - localPosition_, -localRotation_);
    return {DividedOrZero(unrotated.x, localScale_.x), DividedOrZero(unrotated.y, localScale_.y),
            DividedOrZero(unrotated.z, localScale_.z)};
}

}  // namespace platform
