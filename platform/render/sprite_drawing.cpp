/*
 * Lays a sprite's slices out at the unscaled size, then scales and shifts each one onto the
 * destination and draws it with the same tint and look.
 */
#include "platform/render/sprite_drawing.h"

#include "platform/render/nine_slice.h"

namespace platform {

void DrawSlicedSprite(RenderTarget& target, const SpriteFrame& sprite, Rect destination, Vector2 unscaledSize,
                      Color tint, const MaterialLook* look) {
    // A destination 200 wide over an unscaled 100 gives 2, so a piece 10 wide is drawn 20 wide; a
    // zero size gives 0 instead of dividing by it.
    const float scaleX = unscaledSize.x == 0 ? 0 : destination.width / unscaledSize.x;
    const float scaleY = unscaledSize.y == 0 ? 0 : destination.height / unscaledSize.y;
    for (const auto& piece : NineSlicePieces(sprite.Source(), sprite.Border(), {0, 0, unscaledSize.x, unscaledSize.y})) {
        const Rect placed{destination.x + piece.destination.x * scaleX, destination.y + piece.destination.y * scaleY,
                          piece.destination.width * scaleX, piece.destination.height * scaleY};
        target.DrawBitmap(sprite.SharedPixels(), piece.source, placed, tint, look);
    }
}

}  // namespace platform
