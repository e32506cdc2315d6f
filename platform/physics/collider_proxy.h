#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

#include <cstdint>

namespace platform {

class Collider2D;
class SceneObject;

// What the physics world keeps of one collider: its Box2D shape as last built, where the world last
// placed it, the box around it there and the layer list it is on. Contacts are decided by Box2D's
// shape test on these shapes and transforms.
//
// Lifetime: owned by the world from the collider's wake to its destruction.
struct ColliderProxy {
    // How far each box reaches beyond its shape, so that the boxes of shapes that Box2D's test finds
    // touching (within its tolerance, a few millionths) always overlap and the pair is tested.
    static constexpr float kBoxMargin = 0.01f;

    ColliderProxy(Collider2D& ownCollider, const SceneObject& ownObject, uint64_t ownId) : collider(&ownCollider), object(&ownObject), id(ownId) {
        transform.SetIdentity();
    }

    const b2Shape& Shape() const { return isBox ? static_cast<const b2Shape&>(box) : circle; }
    // Places the box around the shape where it now is.
    void UpdateBox() {
        b2AABB shapeBox;
        if (isBox) {
            box.ComputeAABB(&shapeBox, transform, 0);
        } else {
            const b2Vec2 center = b2Mul(transform, circle.m_p);
            const b2Vec2 reach(circle.m_radius, circle.m_radius);
            shapeBox.lowerBound = center - reach;
            shapeBox.upperBound = center + reach;
        }
        const b2Vec2 margin(kBoxMargin, kBoxMargin);
        bounds.lowerBound = shapeBox.lowerBound - margin;
        bounds.upperBound = shapeBox.upperBound + margin;
    }

    Collider2D* collider;
    // The collider's object, kept beside it so the step can ask for it ahead without reading the collider.
    const SceneObject* object;
    uint64_t id;
    // Tested for contacts; false until the collider is first enabled.
    bool enabled = false;
    bool isBox = false;
    b2CircleShape circle;
    b2PolygonShape box;
    b2Transform transform;
    // The angle `transform` was made from, in radians.
    float angle = 0;
    b2AABB bounds{};
    // The layer list it is on, -1 when on none.
    int32_t listedLayer = -1;
};

}  // namespace platform
