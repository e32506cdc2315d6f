/*
 * Collects the enabled world renderers on active objects with their depth, sorts them back to
 * front and has each draw itself through the camera.
 */
#include "platform/render/world_view.h"

#include <algorithm>
#include <vector>

#include "platform/scene/scene_manager.h"

namespace platform {

void DrawWorld(RenderTarget& target, const SceneManager& scenes, const WorldCamera& camera) {
    struct Placed {
        const WorldRenderer* renderer;
        float z;
    };
    std::vector<Placed> placed;
    for (const WorldRenderer* renderer : scenes.FindAll<WorldRenderer>(FindInactive::Exclude)) {
        if (renderer->Enabled()) placed.push_back({renderer, renderer->GetTransform().Position().z});
    }
    // Ties keep the order they were collected in, which needs a stable sort. Sorting orders 0, 0
    // and -1 at z 1, 5 and 0 draw as -1, then z 5, then z 1.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.renderer->SortingOrder() != b.renderer->SortingOrder()) return a.renderer->SortingOrder() < b.renderer->SortingOrder();
        return a.z > b.z;
    });
    for (const Placed& one : placed) one.renderer->Draw(target, camera);
}

}  // namespace platform
