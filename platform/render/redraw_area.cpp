/*
 * Gathers the rectangles to draw again into a list that stays free of overlaps: Add merges a
 * newcomer with whatever it overlaps, which lets Area sum without counting a pixel twice.
 */
#include "platform/render/redraw_area.h"

#include <algorithm>

namespace platform {

void RedrawArea::Add(PixelRect rect) {
    if (rect.IsEmpty()) return;
    // Taking one in may make the grown rectangle reach others: look again until none overlaps.
    for (auto overlapping = rects_.begin(); overlapping != rects_.end();) {
        if (!overlapping->Overlaps(rect)) {
            ++overlapping;
            continue;
        }
        rect = rect.Union(*overlapping);
        rects_.erase(overlapping);
        overlapping = rects_.begin();
    }
    rects_.push_back(rect);
    if (rects_.size() <= kMostRects) return;
    PixelRect all;
    for (const PixelRect& each : rects_) all = all.Union(each);
    rects_ = {all};
}

int64_t RedrawArea::Area() const {
    int64_t area = 0;
    for (const PixelRect& rect : rects_) area += rect.Area();
    return area;
}

// The first rectangle touched decides: one that holds `rect` is the only one it can touch, as they
// never overlap. With 0..10 and 10..20 in the area, 5..15 touches the first and is not held, so it
// is cut.
bool RedrawArea::Cuts(const PixelRect& rect) const {
    const auto touched = std::find_if(rects_.begin(), rects_.end(), [&](const PixelRect& each) { return each.Overlaps(rect); });
    return touched != rects_.end() && !touched->Holds(rect);
}

bool RedrawArea::Holds(const PixelRect& rect) const {
    return std::any_of(rects_.begin(), rects_.end(), [&](const PixelRect& each) { return each.Holds(rect); });
}

}  // namespace platform
