#pragma once

#include <mutex>
#include <string>

#include "foundation/type_name.h"
#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"

// Base of every scene singleton, so that the restart sequence can find and destroy them all.
class ISingletonComponent : public platform::Component {};

// Base of the managers that live as a component on a scene object: Instance finds a loaded one or
// creates one, a second copy destroys its own object, and Init runs once on the component that
// becomes the instance. The base keeps nothing across scene loads; a subclass that must survive
// them asks for it in Init. Subclasses that override Awake, OnDestroy or OnApplicationQuit call
// the base's.
//
// Lifetime: the reference that Instance returns is valid until the end of the frame in which the
// component is destroyed; hold a platform::Ref<T> across frames.
template <class T>
class SingletonForComponent : public ISingletonComponent {
public:
    static T& Instance() {
        std::lock_guard lock(m_Lock);
        if (!_instance) _instance = platform::GameLoop::Current().GetSceneManager().template FindFirst<T>();
        if (!_instance) {
            platform::SceneObject& object = platform::SceneObject::Create("");
            T& added = object.template AddComponent<T>();
            _instance = &added;
            object.SetName(QARVO::TypeName<T>() + " (Singleton)");
        }
        return *_instance.Get();
    }

    // The instance when there is one (recorded, or found in the loaded scene); never makes one, and
    // is nullptr while no game loop runs.
    static T* Existing() {
        std::lock_guard lock(m_Lock);
        if (!_instance && platform::GameLoop::Exists()) {
            _instance = platform::GameLoop::Current().GetSceneManager().template FindFirst<T>();
        }
        return _instance.Get();
    }

protected:
    // Runs once on the component that becomes the instance.
    virtual void Init() {}

    // The creation step. A component that Instance found and recorded before its own creation step
    // ran (it sat on an inactive object) meets itself here: it is the instance, and is set up now.
    void Awake() override {
        std::lock_guard lock(m_Lock);
        T* self = static_cast<T*>(this);
        if (!_instance) _instance = self;
        if (_instance.Get() == self) {
            Init();
            return;
        }
        platform::Log::Info(QARVO::TypeName<T>() + "  is Duplicate");
        platform::Destroy(Owner());
    }

    void OnDestroy() override { ForgetIfInstance(); }
    void OnApplicationQuit() override { ForgetIfInstance(); }

private:
    void ForgetIfInstance() {
        std::lock_guard lock(m_Lock);
        if (_instance.Get() == static_cast<T*>(this)) _instance.Reset();
    }

    // Re-entrant, so that Init and the creation step may use Instance of their own class and get
    // the component being created.
    inline static std::recursive_mutex m_Lock;
    inline static platform::Ref<T> _instance;
};
