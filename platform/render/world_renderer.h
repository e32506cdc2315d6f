#pragma once

#include <cstdint>

#include "platform/render/color.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/vector2.h"
#include "platform/scene/component.h"

namespace platform {

// How the world maps onto the drawing target: the world point at the target's centre, how many
// target pixels one world unit spans and the camera's turn (degrees counter-clockwise; the world then
// shows turned the other way). World y points up, the target's down.
struct WorldCamera {
    Vector2 center{};
    float pixelsPerUnit = 100;
    float degrees = 0;
};

// One sprite quad in the world: centred at `position`, turned by `degrees`, `size` world units wide
// and high.
void DrawWorldSprite(RenderTarget& target, const WorldCamera& camera, const SpriteFrame& frame, Vector2 position,
                     float degrees, Vector2 size, Color tint);

// Base of the components that draw in the world (sprites, particles). DrawWorld (world_view.h) draws
// the enabled ones of active objects, lowest sorting order first.
class WorldRenderer : public Component {
public:
    int32_t SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
    virtual void Draw(RenderTarget& target, const WorldCamera& camera) const = 0;

protected:
    int32_t sortingOrder_ = 0;
};

}  // namespace platform
