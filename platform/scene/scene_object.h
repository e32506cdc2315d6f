#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

namespace platform {

class SceneManager;

// A named node of the scene: active or not, with a transform, ordered children and components.
// Root objects belong to their SceneManager, children to their parent, components to their object.
//
// A pointer or reference to a scene object is valid until the end of the frame in which it is
// destroyed (Destroy below); hold a Ref<SceneObject> across frames. Main thread only.
class SceneObject final : public LiveObject {
public:
    // A new active root object in the scene of GameLoop::Current() (which throws when no loop exists).
    static SceneObject& Create(std::string name);

    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The object's layer number, 0 unless set; a copy made by the UI toolkit's clone keeps it.
    int32_t Layer() const { return layer_; }
    void SetLayer(int32_t layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Runs Awake/OnEnable or OnDisable on the components whose state changes, here and below.
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    // Moves this object, last, under `parent` (nullptr: to the roots). With keepWorldPose the world
    // position, rotation and scale stay as they were. Refused, with an error and false, for a parent
    // below this object, of another SceneManager, or being destroyed.
    bool SetParent(SceneObject* parent, bool keepWorldPose = true);
    SceneObject& CreateChild(std::string name);
    size_t ChildCount() const { return children_.size(); }
    // nullptr when out of range.
    SceneObject* Child(size_t index) const;
    std::vector<SceneObject*> Children() const;
    size_t SiblingIndex() const;
    // Clamped to the last place.
    void SetSiblingIndex(size_t index);
    SceneObject& Root();
    // Whether `object` is this object or lies anywhere below it.
    bool IsAncestorOrSelf(const SceneObject& object) const;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // Awake (and OnEnable) run inside this call when the object is active in the hierarchy.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from platform::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->frameHooks_ = Component::FrameHooksOf<T>();
        T& added = *component;
        Adopt(std::move(component));
        return added;
    }
    // The first component of type T (or derived from it) not yet torn down; nullptr when none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->tornDown_) return match;
        }
        return nullptr;
    }
    // The first component not yet torn down whose type is exactly T, without GetComponent's walk over
    // each component's bases; for a final T it is the same component.
    template <class T>
    T* GetComponentOfExactType() const {
        for (const auto& component : components_) {
            if (typeid(*component) == typeid(T) && !component->tornDown_) return static_cast<T*>(component.get());
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->tornDown_) found.push_back(match);
        }
        return found;
    }

    // Changes whenever a component is added to this object or torn down, to a value no object had
    // before: what was looked up among the components holds while the object and this value stay.
    uint64_t ComponentsVersion() const { return componentsVersion_; }

    // Keeps this object's hierarchy (its root, when called on a child) when another scene loads.
    void KeepAcrossSceneLoads();
    bool IsKeptAcrossSceneLoads() const;
    bool IsDestroyRequested() const { return destroyRequested_; }

    SceneManager& Manager() const { return manager_; }

private:
    friend class SceneManager;

    SceneObject(SceneManager& manager, std::string name);

    void Adopt(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> ReleaseChild(SceneObject& child);
    void MoveUnder(SceneObject* parent);
    void ComponentsChanged();

    SceneManager& manager_;
    std::string name_;
    Transform transform_{*this};
    int32_t layer_ = 0;
    bool activeSelf_ = true;
    bool kept_ = false;
    bool destroyRequested_ = false;
    bool tearingDown_ = false;
    uint64_t componentsVersion_ = 0;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

// Destruction is deferred to the next safe point of the frame loop: the end of the current frame,
// or the start of the next one when called between frames. Until then the object keeps working;
// afterwards every Ref to it, its children and its components reads as none. Children go with
// their parent. nullptr is ignored.
void Destroy(SceneObject* object);
void Destroy(SceneObject& object);
void Destroy(Component* component);
void Destroy(Component& component);

}  // namespace platform
