#pragma once

#include <concepts>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace platform {

// Shows or hides an object, or a component's whole object; nothing when it is missing or gone, as
// template fields that a design left empty often are.
inline void SetActive(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

inline void SetActive(const Ref<SceneObject>& object, bool active) { SetActive(object.Get(), active); }

inline void SetActive(Component* component, bool active) {
    if (component) component->Owner().SetActive(active);
}

template <std::derived_from<Component> T>
void SetActive(const Ref<T>& component, bool active) {
    SetActive(component.Get(), active);
}

}  // namespace platform
