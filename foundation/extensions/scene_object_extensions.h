#pragma once

namespace platform {
class SceneObject;
}

namespace Extensions {

// Removes every child of `parent`, last child first. The children are deactivated and leave the
// parent at once, so a list can be rebuilt in the same frame; the scene layer frees them at its
// next safe point.
void RemoveChild(platform::SceneObject& parent);

// Sets the layer of `parent`, then of every object below it, depth first in child order.
void SetLayerRecursively(platform::SceneObject& parent, int layer);

}  // namespace Extensions
