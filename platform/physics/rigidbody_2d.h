#pragma once

#include "platform/physics/vec2.h"
#include "platform/scene/component.h"

namespace platform {

// The body that moves its scene object: each physics step adds velocity x step to the object's
// position. It never turns and no force acts on it; placing the object directly is always allowed.
class Rigidbody2D : public Component {
public:
    Vec2 LinearVelocity() const { return velocity_; }
    virtual void SetLinearVelocity(Vec2 velocity) { velocity_ = velocity; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 velocity_{};
};

}  // namespace platform
