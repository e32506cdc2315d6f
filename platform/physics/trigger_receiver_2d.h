#pragma once

namespace platform {

class SceneObject;

// Implemented by a component that wants the trigger contacts of the colliders on its object. The
// physics world calls it after each step, whether or not the component is enabled; `other` is the
// scene object of the other collider and is valid for the duration of the call.
class TriggerReceiver2D {
public:
    virtual ~TriggerReceiver2D() = default;
    virtual void OnTriggerEnter2D(const SceneObject* other) = 0;
    virtual void OnTriggerStay2D(const SceneObject* other) = 0;
    virtual void OnTriggerExit2D(const SceneObject* other) = 0;
};

}  // namespace platform
