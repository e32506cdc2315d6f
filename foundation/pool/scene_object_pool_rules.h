#pragma once

#include <functional>

namespace platform {
class SceneObject;
}

// The creation and return rules of the pools of scene-object copies (Pool<T>::DefaultPool and
// ExPool<T>::DefaultPool). The rules hold the template and the pool parent weakly: one destroyed
// since (with the scene it lived in) is logged and treated as none, never followed.
namespace SceneObjectPoolRules {

// Makes a deep copy of `templateObject` (see platform::CloneSubtree, which leaves out components of
// classes not registered with ComponentTypes; an empty scene object when the template is nullptr) at
// the template's world position (a UI node: its place on screen), places it last under `poolParent`
// (nullptr: the scene's roots) keeping that position, and deactivates it.
std::function<platform::SceneObject*()> CopyOf(platform::SceneObject* templateObject, platform::SceneObject* poolParent);

// Deactivates an object given back and places it last under `poolParent`, keeping its world position.
std::function<void(platform::SceneObject*)> ParkUnder(platform::SceneObject* poolParent);

}  // namespace SceneObjectPoolRules
