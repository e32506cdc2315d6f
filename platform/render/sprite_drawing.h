#pragma once

#include "platform/render/color.h"
#include "platform/render/material_look.h"
#include "platform/render/rect.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite_frame.h"

namespace platform {

// The sprite stretched over `destination` (target pixels, y down).
void DrawSprite(RenderTarget& target, const SpriteFrame& sprite, Rect destination, Color tint,
                const MaterialLook* look = nullptr);
// The sprite as a 9-slice over `destination`: its border stays unstretched.
void DrawSlicedSprite(RenderTarget& target, const SpriteFrame& sprite, Rect destination, Color tint,
                      const MaterialLook* look = nullptr);

}  // namespace platform
