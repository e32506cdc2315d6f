#pragma once

#include <cstdint>

#include "platform/physics/trigger_receiver_cache.h"
#include "platform/physics/vec2.h"
#include "platform/scene/component.h"

namespace platform {

struct ColliderProxy;
class PhysicsWorld;

// A trigger area on its scene object: a circle (radius) or a box (size), shifted by an offset, both
// scaled with the object. It is on the object's layer and touches the colliders of the layers that
// layer collides with. Its contacts are delivered to the TriggerReceiver2D components of its object.
//
// Disabling it, deactivating its object or destroying it ends its contacts at once, with an end
// delivered to both sides.
class Collider2D : public Component {
public:
    enum class Shape { Circle, Box };

    Shape GetShape() const { return shape_; }
    float Radius() const { return radius_; }
    Vec2 Size() const { return size_; }
    Vec2 Offset() const { return offset_; }

    void SetCircle(float radius, Vec2 offset = {});
    void SetBox(Vec2 size, Vec2 offset = {});
    void SetOffset(Vec2 offset);

    // Registration order in the world; 0 before the collider first woke.
    uint64_t Id() const { return id_; }
    // Enabled on an object active in the hierarchy, so the world tests it for contacts.
    bool Simulated() const { return IsActiveAndEnabled(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    Shape shape_ = Shape::Circle;
    float radius_ = 0.5f;
    Vec2 size_{1, 1};
    Vec2 offset_{};
    uint64_t id_ = 0;
    // Held by the world: its shape and placement there, and the values the shape was built from.
    ColliderProxy* proxy_ = nullptr;
    bool shapeDirty_ = true;
    float builtScaleX_ = 0;
    float builtScaleY_ = 0;
    int32_t filterLayer_ = 0;
    // The body it moves with: the nearest Rigidbody2D on its object or above it. Compared only, never
    // followed, so two colliders of one body do not touch each other.
    const void* AttachedBody() const;

    // The body it moves with as of the current step, so pairs on one body are skipped without a walk.
    const void* attachedBody_ = nullptr;
    // The Rigidbody2D of its own object (or none) as of the object's components version held beside it.
    mutable const void* ownBody_ = nullptr;
    mutable uint64_t ownBodyVersion_ = 0;
    TriggerReceiverCache receivers_;
    // The world's last TouchingCount of this collider, valid while the pairs have the version it was taken at.
    struct TouchingCountMemo {
        uint64_t version = 0;
        uint32_t layerMask = 0;
        int count = 0;
    };
    mutable TouchingCountMemo touchingCount_;
};

}  // namespace platform
