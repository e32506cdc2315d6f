/*
 * Keeps the body listed in the current world while it is enabled; without a world, nothing
 * happens.
 */
#include "platform/physics/rigidbody_2d.h"

#include "platform/physics/physics_world.h"

namespace platform {

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveBody(*this);
}

}  // namespace platform
