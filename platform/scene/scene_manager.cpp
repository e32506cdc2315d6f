/*
 * Owns the tree of scene objects and drives their components through their hooks. Destruction and
 * scene loads are only recorded when requested; RunSafePoint carries them out, first the
 * destructions and then the load. SyncComponent compares what a component should be with what it
 * was last told and delivers Awake, OnEnable or OnDisable, while RunStarts later delivers the
 * queued Start calls. The flat component lists borrow pointers from the tree, so FlushDestroyed
 * clears them of torn-down components before it frees anything.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/log.h"
#include "platform/scene/routine_scheduler.h"

namespace platform {
namespace {

// Walks breadth first by appending to the list it is reading: a top with children A and B, where A
// has child C, gives top, A, B, C. The result is a snapshot, so children added later are not in
// it.
std::vector<SceneObject*> Subtree(SceneObject& top) {
    std::vector<SceneObject*> objects{&top};
    for (size_t i = 0; i < objects.size(); ++i) {
        for (SceneObject* child : objects[i]->Children()) objects.push_back(child);
    }
    return objects;
}

// Call only from inside a catch block: the bare throw rethrows the exception being handled, and
// with none in flight it ends the program.
void LogFailure(const std::string& what) {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(what + " failed: " + error.what());
    } catch (...) {
        Log::Error(what + " failed with an unknown exception");
    }
}

}  // namespace

// Teardown calls into routines_, so the scheduler must outlive this manager.
SceneManager::~SceneManager() { DestroyEverything(); }

SceneObject& SceneManager::CreateObject(std::string name) {
    roots_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
    return *roots_.back();
}

// Returns a copy, so callers can change roots_ while they go through the result.
std::vector<SceneObject*> SceneManager::RootObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) roots.push_back(root.get());
    return roots;
}

void SceneManager::RegisterScene(std::string name, SceneBuilder build) {
    if (!build) {
        Log::Error("Scene '" + name + "' needs a builder; not registered");
        return;
    }
    if (scenes_.contains(name)) Log::Warning("Scene '" + name + "' was registered twice; the later builder replaces the earlier");
    scenes_.insert_or_assign(std::move(name), std::move(build));
}

bool SceneManager::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

bool SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Cannot load scene '" + std::string(name) + "': no scene of that name is registered");
        return false;
    }
    pendingLoad_ = std::string(name);
    return true;
}

SceneManager::ListenerId SceneManager::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
    sceneLoaded_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

void SceneManager::RemoveSceneLoadedListener(ListenerId id) {
    std::erase_if(sceneLoaded_, [id](const auto& listener) { return listener.first == id; });
}

// Torn-down components stay in components_ until the flush clears them out, so searches have to
// filter them here.
bool SceneManager::IsFindable(const Component& component, FindInactive inactive) {
    return !component.tornDown_ && (inactive == FindInactive::Include || component.Owner().ActiveInHierarchy());
}

// An exception from a hook is logged and goes no further, so the components after this one still
// get their turn.
template <class Call>
void SceneManager::Invoke(Component& component, const char* hookName, Call&& call) {
    try {
        call();
    } catch (...) {
        LogFailure(std::string(hookName) + " of '" + component.Name() + "'");
    }
}

void SceneManager::RunSafePoint() {
    FlushDestroyed();
    ApplyPendingLoad();
}

void SceneManager::RunStarts() {
    // Takes the whole queue, so a component enabled by another's Start lands in the fresh list and
    // starts at the next RunStarts.
    std::vector<Component*> starting = std::exchange(pendingStart_, {});
    for (Component* component : starting) {
        // Cleared even when the start is skipped below, so a component disabled before its Start
        // can be queued again when it is next enabled.
        component->startQueued_ = false;
        if (component->started_ || !component->enabledDelivered_ || component->tornDown_) continue;
        // Set before the call, so a Start that throws is not tried again.
        component->started_ = true;
        Invoke(*component, "Start", [&] { component->Start(); });
    }
}

void SceneManager::ForEachActive(const std::vector<Component*>& withHook, void (Component::*hook)(), const char* hookName) {
    // Components added during the walk are appended and have not started yet, so they are not reached.
    for (size_t i = 0, count = withHook.size(); i < count; ++i) {
        Component* component = withHook[i];
        // Checked at the moment of the call: a component disabled by an earlier hook in the same
        // walk is skipped.
        if (component->started_ && component->enabledDelivered_) Invoke(*component, hookName, [&] { (component->*hook)(); });
    }
}

void SceneManager::FixedUpdate() { ForEachActive(fixedUpdaters_, &Component::FixedUpdate, "FixedUpdate"); }

void SceneManager::Update() { ForEachActive(updaters_, &Component::Update, "Update"); }

void SceneManager::LateUpdate() { ForEachActive(lateUpdaters_, &Component::LateUpdate, "LateUpdate"); }

// Unlike the update walks, the three notifications need only a delivered enable, so they also
// reach components whose Start has not run yet.
void SceneManager::NotifyPause(bool paused) {
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        Component* component = components_[i];
        if (component->enabledDelivered_) Invoke(*component, "OnApplicationPause", [&] { component->OnApplicationPause(paused); });
    }
}

void SceneManager::NotifyFocus(bool focused) {
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        Component* component = components_[i];
        if (component->enabledDelivered_) Invoke(*component, "OnApplicationFocus", [&] { component->OnApplicationFocus(focused); });
    }
}

void SceneManager::NotifyQuit() {
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        Component* component = components_[i];
        if (component->enabledDelivered_) Invoke(*component, "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
    }
}

void SceneManager::DestroyEverything() {
    pendingLoad_.reset();
    // Teardown hooks may create objects; they go too.
    while (!roots_.empty() || !componentsToDestroy_.empty()) {
        for (SceneObject* root : RootObjects()) RequestDestroy(*root);
        FlushDestroyed();
    }
}

// The hook bits are read once, here, so they must be set before registration. The per-frame walks
// then visit only components that asked for that hook.
void SceneManager::Register(Component& component) {
    components_.push_back(&component);
    if ((component.frameHooks_ & Component::kFixedUpdateHook) != 0) fixedUpdaters_.push_back(&component);
    if ((component.frameHooks_ & Component::kUpdateHook) != 0) updaters_.push_back(&component);
    if ((component.frameHooks_ & Component::kLateUpdateHook) != 0) lateUpdaters_.push_back(&component);
}

void SceneManager::SyncSubtree(SceneObject& top) {
    for (SceneObject* object : Subtree(top)) {
        // Hooks may add components; those were brought up to date by AddComponent already.
        for (size_t i = 0; i < object->components_.size(); ++i) SyncComponent(*object->components_[i]);
    }
}

// Can be called repeatedly, and from within hooks, because each flag is set before its hook runs.
// A disabled component on an active object gets Awake but no OnEnable and no queued Start; both
// follow at the first sync after it is enabled.
void SceneManager::SyncComponent(Component& component) {
    if (component.tornDown_) return;
    const SceneObject& object = component.Owner();
    if (object.ActiveInHierarchy() && !component.awoken_) {
        component.awoken_ = true;
        Invoke(component, "Awake", [&] { component.Awake(); });
    }
    // Read again: a hook may have changed the object or the component.
    const bool shouldRun = !component.tornDown_ && component.enabled_ && object.ActiveInHierarchy();
    if (shouldRun && !component.enabledDelivered_) {
        component.enabledDelivered_ = true;
        // Guards against a second queue entry when a component is switched off and on again before
        // RunStarts.
        if (!component.started_ && !component.startQueued_) {
            component.startQueued_ = true;
            pendingStart_.push_back(&component);
        }
        Invoke(component, "OnEnable", [&] { component.OnEnable(); });
    } else if (!shouldRun && component.enabledDelivered_) {
        component.enabledDelivered_ = false;
        Invoke(component, "OnDisable", [&] { component.OnDisable(); });
    }
    // Disabling only the component leaves its routines running; they stop when its object is
    // inactive in the hierarchy.
    if (!object.ActiveInHierarchy()) routines_.StopAll(component);
}

void SceneManager::RequestDestroy(SceneObject& object) {
    if (object.destroyRequested_ || object.tearingDown_) return;
    object.destroyRequested_ = true;
    objectsToDestroy_.emplace_back(object);
}

void SceneManager::RequestDestroy(Component& component) {
    if (component.destroyRequested_ || component.tornDown_) return;
    component.destroyRequested_ = true;
    componentsToDestroy_.emplace_back(component);
}

void SceneManager::FlushDestroyed() {
    // Teardown hooks may request more destructions. Those go into the emptied queues and are
    // handled by another pass of this loop.
    while (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
        for (const Ref<SceneObject>& object : std::exchange(objectsToDestroy_, {})) {
            // When a parent and its child are both queued, tearing down the parent marks the child
            // destroyed, so the child's Ref reads as none and is skipped.
            if (object && !object->tearingDown_) TearDownObject(*object);
        }
        for (const Ref<Component>& requested : std::exchange(componentsToDestroy_, {})) {
            Component* component = requested.Get();
            if (!component || component->tornDown_) continue;
            TearDownComponent(*component);
            // From here Refs read as none, while the memory lasts until the end of the flush.
            component->MarkDestroyed();
            deadComponents_.push_back(TakeComponent(*component));
        }
    }
    if (tornSinceFlush_ > 0) {
        tornSinceFlush_ = 0;
        const auto isDead = [](const Component* component) { return component->tornDown_; };
        std::erase_if(components_, isDead);
        std::erase_if(fixedUpdaters_, isDead);
        std::erase_if(updaters_, isDead);
        std::erase_if(lateUpdaters_, isDead);
        std::erase_if(pendingStart_, isDead);
    }
    // Freed only now: the lists above still pointed at them.
    deadObjects_.clear();
    deadComponents_.clear();
}

void SceneManager::TearDownObject(SceneObject& object) {
    const std::vector<SceneObject*> objects = Subtree(object);
    // Marked across the whole subtree before any hook runs, so a hook that asks to destroy one of
    // these objects is ignored.
    for (SceneObject* each : objects) each->tearingDown_ = true;
    // Teardown hooks may add components to the dying objects; they are torn down as well.
    for (bool tornAny = true; tornAny;) {
        tornAny = false;
        for (SceneObject* each : objects) {
            for (size_t i = 0; i < each->components_.size(); ++i) {
                Component& component = *each->components_[i];
                if (component.tornDown_) continue;
                TearDownComponent(component);
                tornAny = true;
            }
        }
    }
    // Liveness ends only after all the hooks have run, so during teardown Refs among the dying
    // objects and components still resolve.
    for (SceneObject* each : objects) {
        for (const auto& component : each->components_) component->MarkDestroyed();
        each->MarkDestroyed();
    }
    deadObjects_.push_back(object.parent_ ? object.parent_->ReleaseChild(object) : ReleaseRoot(object));
}

// The order matters: tornDown_ comes first so that SyncComponent and RoutineScheduler::Start turn
// the component away, then OnDisable, then its routines end, then OnDestroy. A component that
// never got Awake gets no OnDestroy.
void SceneManager::TearDownComponent(Component& component) {
    component.tornDown_ = true;
    ++tornSinceFlush_;
    component.owner_->ComponentsChanged();
    if (component.enabledDelivered_) {
        component.enabledDelivered_ = false;
        Invoke(component, "OnDisable", [&] { component.OnDisable(); });
    }
    // Scheduler entries hold a plain pointer to their host, so they must be ended before the
    // component is freed.
    routines_.StopAll(component);
    if (component.awoken_) Invoke(component, "OnDestroy", [&] { component.OnDestroy(); });
}

std::unique_ptr<Component> SceneManager::TakeComponent(Component& component) {
    auto& siblings = component.owner_->components_;
    auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& each) { return each.get() == &component; });
    // Moved out before the erase, which would otherwise delete the component. It must still be in
    // its owner's list.
    std::unique_ptr<Component> taken = std::move(*found);
    siblings.erase(found);
    return taken;
}

void SceneManager::ApplyPendingLoad() {
    if (!pendingLoad_) return;
    const std::string name = std::move(*pendingLoad_);
    // Cleared before any hook, builder or listener runs, so a LoadScene made by one of them is
    // kept for the next safe point.
    pendingLoad_.reset();
    for (SceneObject* root : RootObjects()) {
        if (!root->kept_) RequestDestroy(*root);
    }
    FlushDestroyed();
    // Changed between teardown and building: hooks of the old scene still read the old name, and
    // the builder reads the new one.
    activeScene_ = name;
    // LoadScene accepted only a registered name and nothing here removes one, so the lookup
    // succeeds. The copy keeps the builder intact if it registers its own name again while
    // running.
    const SceneBuilder build = scenes_.find(name)->second;
    try {
        build(*this);
    } catch (...) {
        // A builder that throws leaves the objects it has already created in place, and the
        // listeners are still called.
        LogFailure("Building scene '" + name + "'");
    }
    // Iterates over a copy, so listeners may add or remove listeners; such changes count from the
    // next load.
    const auto listeners = sceneLoaded_;
    for (const auto& [id, listener] : listeners) {
        try {
            listener(name);
        } catch (...) {
            LogFailure("Scene-loaded listener for '" + name + "'");
        }
    }
}

std::unique_ptr<SceneObject> SceneManager::ReleaseRoot(SceneObject& root) {
    auto found = std::find_if(roots_.begin(), roots_.end(), [&](const auto& each) { return each.get() == &root; });
    std::unique_ptr<SceneObject> taken = std::move(*found);
    roots_.erase(found);
    return taken;
}

}  // namespace platform
