/*
 * Turns cell sizes into start and end offsets once, in the constructor; the range query then
 * binary-searches those two arrays, and jump targets are read from them by index.
 */
#include "platform/ui/virtual_list_layout.h"

#include <algorithm>

namespace platform {

VirtualListLayout::VirtualListLayout(const std::vector<float>& cellSizes, float spacing, float leadingPadding,
                                     float trailingPadding)
    : spacing_(spacing) {
    starts_.reserve(cellSizes.size());
    ends_.reserve(cellSizes.size());
    float position = leadingPadding;
    for (size_t index = 0; index < cellSizes.size(); ++index) {
        if (index > 0) position += spacing;
        starts_.push_back(position);
        // A negative size would put a cell's end before its start and break the order the searches
        // in VisibleRange need.
        position += std::max(cellSizes[index], 0.0f);
        ends_.push_back(position);
    }
    contentLength_ = position + trailingPadding;
}

VirtualListLayout::Range VirtualListLayout::VisibleRange(float position, float viewLength) const {
    if (starts_.empty() || viewLength <= 0) return {};
    const float viewEnd = position + viewLength;
    // The first cell ending past `position` and the last starting before `viewEnd`, so cells that
    // only touch an edge are out. With cells at 0..10 and 15..25, position 11 and length 3 give
    // first 1 and last 0: the view lies in a gap and the range is empty.
    const int first = static_cast<int>(std::upper_bound(ends_.begin(), ends_.end(), position) - ends_.begin());
    const int last = static_cast<int>(std::lower_bound(starts_.begin(), starts_.end(), viewEnd) - starts_.begin()) - 1;
    return {first, last};
}

float VirtualListLayout::JumpPosition(int index, float viewLength, float viewOffset, float cellOffset,
                                      bool withSpacing) const {
    if (starts_.empty()) return 0;
    index = std::clamp(index, 0, Count() - 1);
    const float gap = withSpacing && index > 0 ? spacing_ : 0;
    const float start = CellStart(index) - gap;
    const float size = CellSize(index) + gap;
    // With start 15, size 10, gap 5, both offsets 0.5 and a view of 40: 10 + 7.5 - 20 = -2.5, so
    // the result can be negative.
    return start + cellOffset * size - viewOffset * viewLength;
}

}  // namespace platform
