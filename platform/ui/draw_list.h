#pragma once

#include <optional>
#include <vector>

#include "platform/render/rect.h"
#include "platform/ui/canvas_group.h"

namespace platform {

class Graphic;

// One graphic in drawing order, with what the nodes above it do to it: the canvas groups' combined
// effect and the area the masks above it leave visible (UI space; none: no mask).
struct DrawItem {
    Graphic* graphic = nullptr;
    GroupEffect group;
    std::optional<Rect> clip;
};

// Every graphic the UI shows, in drawing order: canvases by sorting order (ties in hierarchy order),
// within a canvas in hierarchy order. Inactive objects, disabled graphics and everything under a
// disabled canvas are left out. The pointers are valid until the scene next changes.
std::vector<DrawItem> BuildDrawList();

// The graphic that takes a touch at this UI point: the last one in drawing order that is a raycast
// target, blocks raycasts, holds the point inside its clip and is hit there; nullptr when none.
const DrawItem* FindTopHit(const std::vector<DrawItem>& items, Vector2 uiPoint);

}  // namespace platform
