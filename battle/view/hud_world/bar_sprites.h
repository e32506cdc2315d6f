#pragma once

#include <memory>

#include "platform/render/sprite_frame.h"

namespace QARVO::Play::View {

// The bar pieces of the world-space hud, drawn once: a white rounded strip 64 by 8 pixels (tinted per
// use) and its dark frame, a pixel larger all round.
std::shared_ptr<const platform::SpriteFrame> BarFillSprite();
std::shared_ptr<const platform::SpriteFrame> BarFrameSprite();
// Pixels of the strips per world unit: the fill is one unit wide.
inline constexpr float kBarPixelsPerUnit = 64;

}  // namespace QARVO::Play::View
