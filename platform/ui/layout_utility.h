#pragma once

#include "platform/ui/rect_transform.h"

namespace platform {

// The sizes a node would like, read from the enabled ILayoutElement components on it: the value of
// the element with the highest priority that gives one (the largest among equals), else 0. The
// preferred size is never below the minimum. A node whose ILayoutIgnorer says IgnoreLayout() reads 0.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, RectAxis axis);
    static float GetPreferredSize(const RectTransform& rect, RectAxis axis);
    static float GetFlexibleSize(const RectTransform& rect, RectAxis axis);
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace platform
