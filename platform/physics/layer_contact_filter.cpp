/*
 * Decides a pair by looking up both layers in the matrix. Each fixture's user data must hold a
 * Collider2D pointer, as it is cast back unchecked.
 */
#include "platform/physics/layer_contact_filter.h"

#include <box2d/b2_fixture.h>

#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_layers.h"

namespace platform {

bool LayerContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const auto* a = reinterpret_cast<const Collider2D*>(fixtureA->GetUserData().pointer);
    const auto* b = reinterpret_cast<const Collider2D*>(fixtureB->GetUserData().pointer);
    return layers_.Collides(a->filterLayer_, b->filterLayer_);
}

}  // namespace platform
