#include "platform/render/nine_slice.h"

#include <array>

namespace platform {
namespace {

// Three spans along one axis: the low border, the stretched middle and the high border.
std::array<float, 4> Cuts(float start, float length, float low, float high) {
    return {start, start + low, start + length - high, start + length};
}

// Borders that fit the destination's length along one axis.
std::pair<float, float> FittedBorders(float low, float high, float length) {
    const float both = low + high;
    if (both <= length || both <= 0) return {low, high};
    const float scale = length / both;
    return {low * scale, high * scale};
}

}  // namespace

std::vector<SlicePiece> NineSlicePieces(Rect source, SpriteBorder border, Rect destination) {
    // y runs down in both rectangles, so the top border comes first along y.
    const auto sourceX = Cuts(source.x, source.width, border.left, border.right);
    const auto sourceY = Cuts(source.y, source.height, border.top, border.bottom);
    const auto [left, right] = FittedBorders(border.left, border.right, destination.width);
    const auto [top, bottom] = FittedBorders(border.top, border.bottom, destination.height);
    const auto destinationX = Cuts(destination.x, destination.width, left, right);
    const auto destinationY = Cuts(destination.y, destination.height, top, bottom);
    std::vector<SlicePiece> pieces;
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const SlicePiece piece{
                Rect::FromMinMax({sourceX[column], sourceY[row]}, {sourceX[column + 1], sourceY[row + 1]}),
                Rect::FromMinMax({destinationX[column], destinationY[row]}, {destinationX[column + 1], destinationY[row + 1]})};
            if (!piece.source.IsEmpty() && !piece.destination.IsEmpty()) pieces.push_back(piece);
        }
    }
    return pieces;
}

}  // namespace platform
