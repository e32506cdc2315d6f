#include "platform/scene/world_placement.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/transform_math.h"

namespace platform {

WorldPlacement PlacementOf(const SceneObject& object) {
    // Deep enough for any object of the game; a deeper one is asked the usual way.
    constexpr int kMostOnStack = 16;
    const Transform* chain[kMostOnStack];
    int depth = 0;
    for (const SceneObject* link = &object; link != nullptr; link = link->Parent()) {
        if (depth == kMostOnStack) {
            const Transform& transform = object.GetTransform();
            return {transform.Position(), transform.Rotation(), transform.LossyScale()};
        }
        chain[depth++] = &link->GetTransform();
    }
    // The position goes up the chain, each parent placing its child's point; angles and scales
    // compose from the root down, in the order the transform's own recursion adds and multiplies them.
    WorldPlacement placement;
    placement.position = chain[0]->LocalPosition();
    for (int i = 1; i < depth; ++i) {
        const Transform& parent = *chain[i];
        placement.position = parent.LocalPosition() + transform_math::Rotated(transform_math::Scaled(placement.position, parent.LocalScale()), parent.LocalRotation());
    }
    placement.rotation = chain[depth - 1]->LocalRotation();
    placement.scale = chain[depth - 1]->LocalScale();
    for (int i = depth - 2; i >= 0; --i) {
        placement.rotation = placement.rotation + chain[i]->LocalRotation();
        placement.scale = transform_math::Scaled(placement.scale, chain[i]->LocalScale());
    }
    return placement;
}

}  // namespace platform
