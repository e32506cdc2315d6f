#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/templates/template_ref.h"

namespace platform {

// A deep copy of `original` and everything below it, under `parent` (nullptr: a new root object),
// last among its siblings: the same names, active flags and transforms, and a copy of every component
// of a registered class (ComponentTypes) with its declared fields. References that point into the
// copied subtree point at the copies; references outside it stay. Components of unregistered classes
// are left out with a warning naming them. The copy is built inactive and gets its active flags last,
// so Awake sees copied fields.
SceneObject& CloneSubtree(const SceneObject& original, SceneObject* parent);

// The copy of `component`'s object under `parent`, and the copy of the component in it.
template <class T>
T* CloneWithComponent(const T& component, SceneObject* parent) {
    SceneObject& copy = CloneSubtree(component.Owner(), parent);
    return TemplateRef::ComponentOfRoot<T>(copy);
}

}  // namespace platform
