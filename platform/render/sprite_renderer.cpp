/*
 * Turns a sprite's pixel size into world units and hands the quad to DrawWorldSprite.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>

namespace platform {

void SpriteRenderer::Draw(RenderTarget& target, const WorldCamera& camera) const {
    if (!shown_ || !sprite_) return;
    const Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    const Vector3 scale = transform.LossyScale();
    // The floor keeps the divisor above zero. At 100, a 200-pixel-wide sprite with scale 1.5 spans
    // 3 units.
    const float unitsPerPixel = 1.0f / std::max(pixelsPerUnit_, 0.0001f);
    const Vector2 size{sprite_->Size().x * unitsPerPixel * scale.x, sprite_->Size().y * unitsPerPixel * scale.y};
    DrawWorldSprite(target, camera, *sprite_, {position.x, position.y}, transform.Rotation(), size, color_);
}

}  // namespace platform
