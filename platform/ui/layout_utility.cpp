/*
 * Answers what size a node would like along an axis by asking the layout elements on it, and tells
 * whether layout should leave the node alone. The size getters differ in the property they hand to
 * Resolve, and the preferred size is also raised to the minimum.
 */
#include "platform/ui/layout_utility.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "platform/ui/layout_hooks.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {
namespace {

using Property = std::function<float(const ILayoutElement&)>;

// The value of the highest-priority element that gives one (the largest of equals), else `fallback`.
float Resolve(const RectTransform& rect, const Property& property, float fallback) {
    if (LayoutUtility::IgnoresLayout(rect)) return 0;
    int bestPriority = std::numeric_limits<int>::min();
    float best = fallback;
    bool found = false;
    for (const ILayoutElement* element : HandlersOn<ILayoutElement>(rect.Owner())) {
        const float value = property(*element);
        // A negative value means no answer, so such an element cannot win, whatever its priority.
        if (value < 0) continue;
        const int priority = element->LayoutPriority();
        // With 50 and 80 at priority 1 and 30 at priority 2, the result is 30; without the last,
        // it is 80.
        if (!found || priority > bestPriority) {
            best = value;
            bestPriority = priority;
            found = true;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, RectAxis axis) {
    return Resolve(rect, axis == RectAxis::Horizontal ? Property(&ILayoutElement::MinWidth) : Property(&ILayoutElement::MinHeight), 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectAxis axis) {
    const float preferred = Resolve(
        rect, axis == RectAxis::Horizontal ? Property(&ILayoutElement::PreferredWidth) : Property(&ILayoutElement::PreferredHeight), 0);
    // A minimum of 60 with a preferred size of 40 gives 60.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectAxis axis) {
    return Resolve(rect, axis == RectAxis::Horizontal ? Property(&ILayoutElement::FlexibleWidth) : Property(&ILayoutElement::FlexibleHeight), 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const ILayoutIgnorer* ignorer : HandlersOn<ILayoutIgnorer>(rect.Owner())) {
        // One ignorer saying yes is enough.
        if (ignorer->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace platform
