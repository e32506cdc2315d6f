#include "platform/render/sprite_drawing.h"

#include "platform/render/nine_slice.h"

namespace platform {

void DrawSprite(RenderTarget& target, const SpriteFrame& sprite, Rect destination, Color tint, const MaterialLook* look) {
    target.DrawBitmap(sprite.SharedPixels(), sprite.Source(), destination, tint, look);
}

void DrawSlicedSprite(RenderTarget& target, const SpriteFrame& sprite, Rect destination, Color tint,
                      const MaterialLook* look) {
    for (const auto& piece : NineSlicePieces(sprite.Source(), sprite.Border(), destination)) {
        target.DrawBitmap(sprite.SharedPixels(), piece.source, piece.destination, tint, look);
    }
}

}  // namespace platform
