#pragma once

#include <map>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace platform {

// While a subtree is copied: which copy belongs to which original, so that references into the
// subtree can point at the copies. References to anything outside the subtree stay as they are.
class CloneMap {
public:
    void Add(const SceneObject& original, SceneObject& copy) { objects_[&original] = &copy; }
    void Add(const Component& original, Component& copy) { components_[&original] = &copy; }

    SceneObject* Map(SceneObject* original) const {
        const auto found = objects_.find(original);
        return found == objects_.end() ? original : found->second;
    }
    Component* Map(Component* original) const {
        const auto found = components_.find(original);
        return found == components_.end() ? original : found->second;
    }

    template <class R>
    Ref<R> Remap(const Ref<R>& reference) const {
        R* target = reference.Get();
        if (!target) return {};
        if constexpr (std::is_same_v<R, SceneObject>) {
            return Ref<R>(Map(target));
        } else {
            return Ref<R>(dynamic_cast<R*>(Map(static_cast<Component*>(target))));
        }
    }

private:
    std::map<const SceneObject*, SceneObject*> objects_;
    std::map<const Component*, Component*> components_;
};

}  // namespace platform
