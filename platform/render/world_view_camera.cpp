/*
 * Turns a scene camera component into the plain view value that drawing takes, and picks which
 * such component is in use.
 */
#include "platform/render/world_view_camera.h"

#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"

namespace platform {

WorldCamera WorldViewCamera::View() const {
    const Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    // Only x and y place the view; the object's z is dropped, so moving it in depth changes
    // nothing here.
    return {{position.x, position.y}, pixelsPerUnit_, transform.Rotation()};
}

WorldCamera FindWorldCamera(const SceneManager& scenes, WorldCamera fallback) {
    for (const WorldViewCamera* camera : scenes.FindAll<WorldViewCamera>(FindInactive::Exclude)) {
        if (camera->Enabled()) return camera->View();
    }
    return fallback;
}

}  // namespace platform
