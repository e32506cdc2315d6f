#pragma once

#include "platform/render/color.h"
#include "platform/render/vector2.h"

namespace platform {

// One corner of a textured triangle: where it lands on the target, where it reads the bitmap (0..1
// across and down the whole bitmap) and its tint.
struct TextureVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::White();
    friend bool operator==(const TextureVertex&, const TextureVertex&) = default;
};

}  // namespace platform
