#include "foundation/extensions/scene_object_extensions.h"

#include "platform/scene/scene_object.h"

namespace Extensions {

void RemoveChild(platform::SceneObject& parent) {
    const auto children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        platform::Destroy(*child);
        // Deactivated first, so that leaving an inactive parent never wakes the child up.
        (*child)->SetActive(false);
        (*child)->SetParent(nullptr, false);
    }
}

void SetLayerRecursively(platform::SceneObject& parent, int layer) {
    parent.SetLayer(layer);
    for (platform::SceneObject* child : parent.Children()) SetLayerRecursively(*child, layer);
}

}  // namespace Extensions
