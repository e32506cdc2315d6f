/*
 * Sets the node's size from its measured minimum or preferred size, one axis at a time, and asks
 * for a layout rebuild when a fit mode changes or the fitter is switched on or off.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/layout_utility.h"

namespace platform {

void ContentSizeFitter::SetHorizontalFit(FitMode fit) { SetFit(RectAxis::Horizontal, fit); }

void ContentSizeFitter::SetVerticalFit(FitMode fit) { SetFit(RectAxis::Vertical, fit); }

void ContentSizeFitter::SetFit(RectAxis axis, FitMode fit) {
    // The axis is the index, and the getters read 0 as horizontal and 1 as vertical, so RectAxis
    // must keep those values.
    FitMode& current = fit_[static_cast<int>(axis)];
    if (current == fit) return;
    current = fit;
    MarkDirty();
}

void ContentSizeFitter::Fit(RectAxis axis) {
    RectTransform* rect = GetComponent<RectTransform>();
    const FitMode fit = fit_[static_cast<int>(axis)];
    if (!rect || fit == FitMode::Unconstrained) return;
    const float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::MarkDirty() {
    RectTransform* rect = GetComponent<RectTransform>();
    // Nothing is queued for an object that is inactive in the hierarchy.
    if (rect && Owner().ActiveInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace platform
