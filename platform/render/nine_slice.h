#pragma once

#include <vector>

#include "platform/render/rect.h"
#include "platform/render/sprite_frame.h"

namespace platform {

// One piece of a 9-slice drawing: which part of the sprite goes where.
struct SlicePiece {
    Rect source;
    Rect destination;
};

// The up to nine pieces that draw `source` (y down, its border in pixels) over `destination` (y down)
// with the corners unstretched, the edges stretched along one axis and the centre along both. When
// the destination is smaller than two opposite borders, those borders shrink in proportion. Pieces of
// no size are left out.
std::vector<SlicePiece> NineSlicePieces(Rect source, SpriteBorder border, Rect destination);

}  // namespace platform
