#pragma once

#include <string>
#include <string_view>

#include "platform/scene/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

// A new UI node (a scene object with a RectTransform) under `parent`, last among its siblings;
// nullptr parent: a new root object of the current GameLoop's scene.
RectTransform& CreateUiNode(std::string name, SceneObject* parent);

// The node at `path` below `root`: names separated by '/', each the first child of that name;
// the empty path is `root` itself. nullptr when there is none.
SceneObject* FindNode(SceneObject& root, std::string_view path);
// The same from the scene's roots: the first element names a root object (active ones first).
SceneObject* FindNodeInScene(std::string_view path);
// The names from the root down to `node`, separated by '/'.
std::string NodePath(const SceneObject& node);

}  // namespace platform
