/*
 * Holds the state that layout groups share and the arithmetic for placing children along one axis.
 * The setters and the enable hooks all go through MarkDirty, which queues a rebuild; deriving
 * classes gather children with LayoutChildren, store through SetTotals what the size getters
 * return, and position children through PlaceChild or MoveChild.
 */
#include "platform/ui/layout_group.h"

#include "platform/ui/axis_part.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/layout_utility.h"

namespace platform {

void LayoutGroup::SetPadding(const RectOffset& padding) {
    if (padding == padding_) return;
    padding_ = padding;
    MarkDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (alignment == childAlignment_) return;
    childAlignment_ = alignment;
    MarkDirty();
}

void LayoutGroup::OnEnable() { MarkDirty(); }

void LayoutGroup::OnDisable() { MarkDirty(); }

void LayoutGroup::MarkDirty() {
    RectTransform* rect = OwnRect();
    // A group on an inactive node queues nothing, so a setting changed then relies on OnEnable to
    // mark the layout.
    if (rect && Owner().ActiveInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (SceneObject* child : Owner().Children()) {
        if (!child->ActiveSelf()) continue;
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (rect && !LayoutUtility::IgnoresLayout(*rect)) children.push_back(rect);
    }
    return children;
}

float LayoutGroup::OwnSize(RectAxis axis) const {
    const RectTransform* rect = OwnRect();
    if (!rect) return 0;
    return AxisPart(rect->Size(), axis);
}

float LayoutGroup::AlignmentShare(RectAxis axis) const {
    // The vertical share is flipped because insets run down from the top edge.
    return axis == RectAxis::Horizontal ? HorizontalShare(childAlignment_) : 1 - VerticalShare(childAlignment_);
}

void LayoutGroup::SetTotals(RectAxis axis, AxisTotals totals) { totals_[static_cast<int>(axis)] = totals; }

void LayoutGroup::PlaceChild(RectTransform& child, RectAxis axis, float inset, float size, float scale) {
    const bool horizontal = axis == RectAxis::Horizontal;
    child.SetInsetAndSizeFromParentEdge(horizontal ? RectEdge::Left : RectEdge::Top, inset, size);
    if (scale == 1) return;
    // The rect scales about its pivot: the part of it before the pivot shrinks or grows with it.
    const float pivot = AxisPart(child.Pivot(), axis);
    Vector2 position = child.AnchoredPosition();
    // With inset 10, size 100, pivot 0.5 and scale 0.5 the pivot lands at 35, so the scaled rect,
    // 50 long, starts at 10. Vertical positions are negative because they run down from the top.
    AxisPart(position, axis) = horizontal ? inset + size * pivot * scale : -inset - size * (1 - pivot) * scale;
    child.SetAnchoredPosition(position);
}

void LayoutGroup::MoveChild(RectTransform& child, RectAxis axis, float inset, float scale) {
    PlaceChild(child, axis, inset, AxisPart(child.Size(), axis), scale);
}

}  // namespace platform
