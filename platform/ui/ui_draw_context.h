#pragma once

#include "platform/render/rect.h"
#include "platform/render/render_target.h"
#include "platform/render/vector2.h"

namespace platform {

// What a graphic draws with: the target, the alpha of the canvas groups above it, and the conversion
// from UI space (y up) to the target's pixels (y down). Valid for one drawing call.
struct UiDrawContext {
    RenderTarget& target;
    float alpha = 1;
    Vector2 screenSize;

    Vector2 ToTarget(Vector2 point) const { return {point.x, screenSize.y - point.y}; }
    Rect ToTarget(const Rect& rect) const { return {rect.x, screenSize.y - rect.YMax(), rect.width, rect.height}; }
};

}  // namespace platform
