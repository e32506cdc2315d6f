#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/scene/frame_routine.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine_handle.h"

namespace platform {

class SceneObject;
class Transform;

// Base of the behaviours attached to a scene object (SceneObject::AddComponent). The engine calls
// the lifecycle hooks, in this order for one component:
//   Awake        once, when its object is first active in the hierarchy (at once if it already is);
//   OnEnable     each time it becomes enabled on an object active in the hierarchy;
//   Start        once, before its first FixedUpdate or Update;
//   FixedUpdate, Update, LateUpdate   each frame while enabled and active (game_loop.h gives the order);
//   OnDisable    each time it stops being enabled and active, and before OnDestroy;
//   OnDestroy    when it is destroyed, if Awake ran.
// A hook that throws is logged as an error and the frame goes on.
//
// The constructor runs before the component is attached: touch the object from Awake on.
// A pointer or reference to a component is valid until the end of the frame in which it is
// destroyed; hold a Ref<T> across frames.
class Component : public LiveObject {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and OnEnable delivered.
    bool IsActiveAndEnabled() const { return enabledDelivered_; }
    // Destroy was called on it or its object; it goes at the end of the frame.
    bool IsDestroyRequested() const;

    // The frame hooks a component type has a body of its own for (FixedUpdate, Update, LateUpdate):
    // each frame walk visits only the components whose type overrides its hook.
    enum FrameHook : uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };
    template <class T>
    static constexpr uint8_t FrameHooksOf();

    // On the owning object (defined in scene_object.h, which this header pulls in).
    template <class T>
    T* GetComponent() const;

    // Frame routines run on a host component: the first step runs inside this call. A routine
    // ends without further steps when its host is destroyed or its object is deactivated in the
    // hierarchy (disabling the component alone leaves it running). Starting one on a component
    // whose object is inactive, or that is being destroyed, logs an error, runs nothing and
    // returns the empty handle. A routine that throws is logged as an error and ends alone.
    RoutineHandle StartRoutine(FrameRoutine routine);
    // Keeps `body` (and so a lambda's captures) alive until the routine it returns has ended.
    RoutineHandle StartRoutine(std::function<FrameRoutine()> body);
    // Stops a routine started on this component; other hosts' routines are left alone.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Application notifications, to every active and enabled component (app_events.h has the
    // listener registry for code that is not a component).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class RoutineScheduler;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledDelivered_ = false;
    bool startQueued_ = false;
    bool destroyRequested_ = false;
    bool tornDown_ = false;
    uint8_t frameHooks_ = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;
    size_t liveRoutines_ = 0;
};

// A hook that cannot be named through T from here is declared, non-public, below Component, so T
// overrides it; one that can be named is Component's own exactly when its type says Component.
template <class T>
constexpr uint8_t Component::FrameHooksOf() {
    uint8_t hooks = 0;
    if constexpr (!requires { &T::FixedUpdate; }) {
        hooks |= kFixedUpdateHook;
    } else if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
        hooks |= kFixedUpdateHook;
    }
    if constexpr (!requires { &T::Update; }) {
        hooks |= kUpdateHook;
    } else if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
        hooks |= kUpdateHook;
    }
    if constexpr (!requires { &T::LateUpdate; }) {
        hooks |= kLateUpdateHook;
    } else if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
        hooks |= kLateUpdateHook;
    }
    return hooks;
}

}  // namespace platform

// Component's templates need the complete SceneObject.
#include "platform/scene/scene_object.h"
