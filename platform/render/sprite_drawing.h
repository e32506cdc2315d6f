#pragma once

#include "platform/render/color.h"
#include "platform/render/material_look.h"
#include "platform/render/rect.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/vector2.h"

namespace platform {

// The sprite as a 9-slice over `destination` (target pixels, y down): its border stays unstretched.
// The slices are laid out over `unscaledSize`, the rectangle's size in the units the border is measured
// in, and then scaled onto the destination, so a scaled rectangle scales its border with it.
void DrawSlicedSprite(RenderTarget& target, const SpriteFrame& sprite, Rect destination, Vector2 unscaledSize,
                      Color tint, const MaterialLook* look = nullptr);

}  // namespace platform
