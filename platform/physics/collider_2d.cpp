/*
 * Records a collider's shape settings and passes its component life cycle on to the physics world.
 * The setters only store values and mark the shape dirty; the world rebuilds the shape when it
 * next synchronises the collider.
 */
#include "platform/physics/collider_2d.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/scene_object.h"

namespace platform {

void Collider2D::SetCircle(float radius, Vec2 offset) {
    shape_ = Shape::Circle;
    radius_ = radius;
    offset_ = offset;
    shapeDirty_ = true;
}

void Collider2D::SetBox(Vec2 size, Vec2 offset) {
    shape_ = Shape::Box;
    size_ = size;
    offset_ = offset;
    shapeDirty_ = true;
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    shapeDirty_ = true;
}

const void* Collider2D::AttachedBody() const {
    const SceneObject& own = Owner();
    // The own object is asked again only when its components change; a body there hides the parents'.
    if (ownBodyVersion_ != own.ComponentsVersion()) {
        ownBody_ = own.GetComponent<Rigidbody2D>();
        ownBodyVersion_ = own.ComponentsVersion();
    }
    if (ownBody_ != nullptr) return ownBody_;
    // Walked on every call, because the cached version covers only the own object's components.
    for (const SceneObject* object = own.Parent(); object != nullptr; object = object->Parent()) {
        if (const auto* body = object->GetComponent<Rigidbody2D>()) return body;
    }
    // Without a body the object itself is the key, so two colliders on it still compare equal and
    // are not paired.
    return &own;
}

void Collider2D::Awake() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddCollider(*this);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->EnableCollider(*this);
}

void Collider2D::OnDisable() {
    // Current() is null when no game loop exists, and then there is no world to tell.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->DisableCollider(*this);
}

void Collider2D::OnDestroy() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveCollider(*this);
}

}  // namespace platform
