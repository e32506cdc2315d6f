#pragma once

#include "platform/scene/component.h"

namespace platform {
class Transform;
}

class HpBar;

// What the battle asks of the presentation controller on an actor's scene object; the presentation
// derives its character and monster controllers from it.
class ActorDirectionController : public platform::Component {
public:
    // The transform of the actor's visual model, which turns while the object keeps its rotation.
    virtual platform::Transform* ModelTransform() const = 0;
    // The actor's hp bar; nullptr while it has none.
    virtual ::HpBar* HpBar() const = 0;
    // Shows or hides the actor's idle effect while it plays; nothing without a presentation.
    virtual void SetAliveEffectActive(bool /*active*/) {}
};
