/*
 * Passes position, rotation and velocity through to borrowed scene pointers, each checked for null
 * before use. Until Set is called, reads give default values and writes do nothing.
 */
#include "battle/core/entities/transform_delegate.h"

#include "foundation/math/math_util.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/transform.h"

void TransformDelegate::Set(platform::Transform* transform, platform::Transform* modelTrans, platform::Rigidbody2D* rigidBody2D) {
    _transform = transform;
    _modelTrans = modelTrans;
    _rigidBody2D = rigidBody2D;
}

platform::Vector3 TransformDelegate::Position() const { return _transform != nullptr ? _transform->Position() : platform::Vector3{}; }

float TransformDelegate::Rotation() const { return _transform != nullptr ? _transform->Rotation() : 0; }

void TransformDelegate::SetPosition(platform::Vector3 position) {
    if (_transform != nullptr) _transform->SetPosition(position);
}

void TransformDelegate::SetRotation(float angle) {
    // An angle of 45 leaves the model at a local rotation of 135.
    if (_modelTrans != nullptr) _modelTrans->SetLocalRotation(angle + 90);
}

void TransformDelegate::SetRotation(Vector2 direction) {
    if (_transform == nullptr) return;
    _transform->SetRotation(MathUtil::SignedAngle({-1, 0, 0}, {direction.x, direction.y, 0}, {0, 0, 1}));
}

void TransformDelegate::Translate(Vector2 velocity, float /*deltaTime*/) {
    // The time step goes unused because a velocity is already per second; the physics step applies
    // the time.
    if (_rigidBody2D != nullptr) _rigidBody2D->SetLinearVelocity({velocity.x, velocity.y});
}
