#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace platform {

class RoutineScheduler;

enum class FindInactive { Include, Exclude };

// Owns every loaded scene object and steps their components for the GameLoop.
//
// Scenes are registered by name with a builder that creates their objects in code. Loading a
// scene destroys every root object not kept across scene loads, then runs the builder. Loads and
// destructions happen at the loop's safe points (start and end of each frame), never while the
// loop walks the objects; objects and components created during a walk join it from the next phase.
//
// Pointers handed out (objects, components, FindAll results) are valid until the end of the
// frame in which their target is destroyed. Main thread only.
class SceneManager {
public:
    using SceneBuilder = std::function<void(SceneManager&)>;
    using ListenerId = uint64_t;

    explicit SceneManager(RoutineScheduler& routines) : routines_(routines) {}
    // Destroys every object, with OnDisable and OnDestroy.
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    SceneObject& CreateObject(std::string name);
    std::vector<SceneObject*> RootObjects() const;

    // A second registration under one name replaces the first, with a warning.
    void RegisterScene(std::string name, SceneBuilder build);
    bool HasScene(std::string_view name) const;
    // Schedules the load for the next safe point; the last request before it wins. An unknown name
    // is refused with an error and false, and nothing is destroyed.
    bool LoadScene(std::string_view name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    // Called after a load has built its scene, with the scene's name.
    ListenerId AddSceneLoadedListener(std::function<void(const std::string&)> listener);
    void RemoveSceneLoadedListener(ListenerId id);

    // Every component of type T (or derived from it) not yet torn down, in creation order, disabled
    // ones included; with FindInactive::Exclude only those on objects active in the hierarchy.
    template <class T>
    std::vector<T*> FindAll(FindInactive inactive = FindInactive::Include) const {
        std::vector<T*> found;
        for (Component* component : components_) {
            if (auto* match = dynamic_cast<T*>(component); match && IsFindable(*component, inactive)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* FindFirst(FindInactive inactive = FindInactive::Include) const {
        for (Component* component : components_) {
            if (auto* match = dynamic_cast<T*>(component); match && IsFindable(*component, inactive)) return match;
        }
        return nullptr;
    }

    RoutineScheduler& Routines() const { return routines_; }

private:
    friend class GameLoop;
    friend class SceneObject;
    friend class Component;
    friend void Destroy(SceneObject* object);
    friend void Destroy(Component* component);

    // Frame steps, for the GameLoop.
    void RunSafePoint();
    void RunStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    void DestroyEverything();

    // For objects and components.
    void Register(Component& component);
    void SyncSubtree(SceneObject& top);
    void SyncComponent(Component& component);
    void RequestDestroy(SceneObject& object);
    void RequestDestroy(Component& component);

    static bool IsFindable(const Component& component, FindInactive inactive);
    void ForEachActive(const std::vector<Component*>& withHook, void (Component::*hook)(), const char* hookName);
    template <class Call>
    void Invoke(Component& component, const char* hookName, Call&& call);

    void FlushDestroyed();
    void TearDownObject(SceneObject& object);
    void TearDownComponent(Component& component);
    void ApplyPendingLoad();
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& root);
    std::unique_ptr<Component> TakeComponent(Component& component);

    RoutineScheduler& routines_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> components_;
    // The components whose type overrides each frame hook, in creation order like components_.
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> pendingStart_;
    // Components torn down since the lists above were last cleared of them.
    size_t tornSinceFlush_ = 0;
    std::vector<Ref<SceneObject>> objectsToDestroy_;
    std::vector<Ref<Component>> componentsToDestroy_;
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::optional<std::string> pendingLoad_;
    std::string activeScene_;
    ListenerId lastListenerId_ = 0;
    std::vector<std::pair<ListenerId, std::function<void(const std::string&)>>> sceneLoaded_;
};

}  // namespace platform
