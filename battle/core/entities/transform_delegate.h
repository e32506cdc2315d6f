#pragma once

#include "foundation/math/vector2.h"
#include "platform/scene/vector3.h"

namespace platform {
class Rigidbody2D;
class Transform;
}  // namespace platform

// Position, rotation and velocity of an entity's scene object, as the moves drive them. The object
// keeps its rotation while its visual model turns.
//
// Lifetime: the transforms and the body belong to the entity's scene object and must outlive the
// delegate's use; the move component that holds it is dropped with its entity.
class TransformDelegate {
public:
    // The body may be absent.
    void Set(platform::Transform* transform, platform::Transform* modelTrans, platform::Rigidbody2D* rigidBody2D);

    platform::Vector3 Position() const;
    float Rotation() const;
    void SetPosition(platform::Vector3 position);
    // Turns the model to `angle` + 90 degrees about z; the object itself does not turn.
    void SetRotation(float angle);
    // Turns the object to the signed angle from (-1, 0) to `direction`.
    void SetRotation(Vector2 direction);
    // Sets the body's velocity; the physics step moves the object. Without a body nothing happens.
    void Translate(Vector2 velocity, float deltaTime);

    platform::Transform* GetTransform() const { return _transform; }
    platform::Transform* ModelTrans() const { return _modelTrans; }

private:
    platform::Transform* _transform = nullptr;
    platform::Transform* _modelTrans = nullptr;
    platform::Rigidbody2D* _rigidBody2D = nullptr;
};
