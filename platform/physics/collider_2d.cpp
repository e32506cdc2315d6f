#include "platform/physics/collider_2d.h"

#include "platform/physics/physics_world.h"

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

void Collider2D::Awake() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddCollider(*this);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->EnableCollider(*this);
}

void Collider2D::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->DisableCollider(*this);
}

void Collider2D::OnDestroy() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveCollider(*this);
}

}  // namespace platform
