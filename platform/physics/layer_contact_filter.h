#pragma once

#include <box2d/b2_world_callbacks.h>

namespace platform {

class PhysicsLayers;

// Lets Box2D pair two colliders only when their layers touch in the collision matrix, so pairs of
// layers that never interact never become contacts. Each collider is judged by the layer its fixture
// was built on; the world rebuilds a fixture when its object's layer or the matrix changes, which
// makes Box2D judge its pairs again.
//
// Lifetime: borrows the layers, which must outlive the Box2D world it is installed in.
class LayerContactFilter final : public b2ContactFilter {
public:
    explicit LayerContactFilter(const PhysicsLayers& layers) : layers_(layers) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

private:
    const PhysicsLayers& layers_;
};

}  // namespace platform
