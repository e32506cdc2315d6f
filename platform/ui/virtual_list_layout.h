#pragma once

#include <vector>

namespace platform {

// Where the cells of a virtualised list lie along its scrolling axis, measured from the content's
// leading edge (its top, or its left): padding, then the cells `spacing` apart, then padding.
class VirtualListLayout {
public:
    // The cells that are in view: first to last, inclusive. Empty when first > last.
    struct Range {
        int first = 0;
        int last = -1;

        bool Empty() const { return first > last; }
        bool Contains(int index) const { return index >= first && index <= last; }
        friend bool operator==(const Range&, const Range&) = default;
    };

    VirtualListLayout() = default;
    // Negative sizes count as 0.
    VirtualListLayout(const std::vector<float>& cellSizes, float spacing, float leadingPadding, float trailingPadding);

    int Count() const { return static_cast<int>(starts_.size()); }
    float ContentLength() const { return contentLength_; }
    float CellStart(int index) const { return starts_[index]; }
    float CellSize(int index) const { return ends_[index] - starts_[index]; }

    // The cells that overlap [position, position + viewLength).
    Range VisibleRange(float position, float viewLength) const;

    // The scroll position that puts cell `index` (clamped to the cells) `viewOffset` of the view's
    // length in from the view's leading edge, the point `cellOffset` of the way along the cell on
    // that mark. With `withSpacing` the cell counts the gap before it as its own, so the gap shows
    // in front of it. Not clamped to the scrollable range; 0 when there are no cells.
    float JumpPosition(int index, float viewLength, float viewOffset, float cellOffset, bool withSpacing) const;

private:
    std::vector<float> starts_;
    std::vector<float> ends_;
    float spacing_ = 0;
    float contentLength_ = 0;
};

}  // namespace platform
