#pragma once

#include "platform/render/world_renderer.h"

namespace platform {

class SceneManager;

// Draws the enabled world renderers of a scene's active objects onto a target: by sorting order,
// then farther (higher z) first, then in creation order.
void DrawWorld(RenderTarget& target, const SceneManager& scenes, const WorldCamera& camera);

}  // namespace platform
