/*
 * Measures and places the children of a one-line group, one axis at a time. CalculateAxis folds
 * what SizesOf reports for each child into totals and stores them with SetTotals; LayOutAxis then
 * gives the children their places. Totals of the line axis must be current before that axis is
 * laid out, because they decide how the room is shared. Across the line each child is fitted to
 * the room by itself, without the totals.
 */
#include "platform/ui/linear_layout_group.h"

#include <algorithm>

#include "platform/ui/axis_part.h"
#include "platform/ui/layout_utility.h"

namespace platform {
namespace {

// Horizontal is 0 and Vertical is 1, so slot 0 of each flag pair belongs to width and slot 1 to
// height.
int Index(RectAxis axis) { return static_cast<int>(axis); }

// The unscaled size whose scaled extent is `extent`; a child scaled to nothing keeps `extent`.
float Unscaled(float extent, float scale) { return scale != 0 ? extent / scale : extent; }

}  // namespace

void LinearLayoutGroup::SetSpacing(float spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    MarkDirty();
}

void LinearLayoutGroup::SetFlag(bool& flag, bool value) {
    // Setting the same value again leaves the group clean, so it asks for no new layout.
    if (flag == value) return;
    flag = value;
    MarkDirty();
}

float LinearLayoutGroup::ScaleOf(const RectTransform& child, RectAxis axis) const {
    return childScale_[Index(axis)] ? AxisPart(child.LocalScale(), axis) : 1.0f;
}

LinearLayoutGroup::ChildSizes LinearLayoutGroup::SizesOf(const RectTransform& child, RectAxis axis) const {
    ChildSizes sizes;
    if (childControl_[Index(axis)]) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child has no range to shrink in: minimum and preferred are both its
        // current size, so the squeeze along the line leaves it alone.
        sizes.min = sizes.preferred = AxisPart(child.Size(), axis);
    }
    const float scale = ScaleOf(child, axis);
    sizes.min *= scale;
    sizes.preferred *= scale;
    if (childForceExpand_[Index(axis)]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LinearLayoutGroup::CalculateAxis(RectAxis axis) {
    const float padding = static_cast<float>(Padding().Along(axis));
    const bool alongLine = axis == lineAxis_;
    const std::vector<RectTransform*> children = LayoutChildren();
    AxisTotals totals;
    for (const RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        if (alongLine) {
            totals.min += sizes.min;
            totals.preferred += sizes.preferred;
            totals.flexible += sizes.flexible;
        } else {
            totals.min = std::max(totals.min, sizes.min);
            totals.preferred = std::max(totals.preferred, sizes.preferred);
            totals.flexible = std::max(totals.flexible, sizes.flexible);
        }
    }
    // There is one gap fewer than there are children. An empty group skips this and asks for its
    // padding alone.
    if (alongLine && children.size() > 1) {
        const float gaps = spacing_ * static_cast<float>(children.size() - 1);
        totals.min += gaps;
        totals.preferred += gaps;
    }
    // Both totals include the padding, so LayOutAlongLine can compare them with the group's full
    // size.
    totals.min += padding;
    totals.preferred = std::max(totals.preferred + padding, totals.min);
    SetTotals(axis, totals);
}

void LinearLayoutGroup::LayOutAxis(RectAxis axis) {
    if (!OwnRect()) return;
    if (axis == lineAxis_) {
        LayOutAlongLine(axis);
    } else {
        LayOutAcrossLine(axis);
    }
}

void LinearLayoutGroup::LayOutAlongLine(RectAxis axis) {
    const AxisTotals& totals = Totals(axis);
    const float size = OwnSize(axis);
    const float spare = size - totals.preferred;
    // Short of room, every child shrinks the same fraction of the way from preferred to minimum.
    const float squeeze =
        totals.preferred > totals.min ? std::clamp((size - totals.min) / (totals.preferred - totals.min), 0.0f, 1.0f) : 1.0f;
    // A spare 60 over a flexible total of 3 gives 20 per unit, so a child with flexible 2 grows by
    // 40.
    const float extraPerFlexible = spare > 0 && totals.flexible > 0 ? spare / totals.flexible : 0;
    float position = static_cast<float>(Padding().Leading(axis));
    if (spare > 0 && totals.flexible <= 0) position += spare * AlignmentShare(axis);
    const bool control = childControl_[Index(axis)];
    for (RectTransform* child : LayoutChildren()) {
        const ChildSizes sizes = SizesOf(*child, axis);
        // Totals of 100 to 200 in a size of 150 give a squeeze of 0.5, so a child between 20 and
        // 60 gets 40. With spare room the squeeze is 1 and the flexible part comes on top of the
        // preferred size.
        const float slot = sizes.min + (sizes.preferred - sizes.min) * squeeze + sizes.flexible * extraPerFlexible;
        const float scale = ScaleOf(*child, axis);
        if (control) {
            PlaceChild(*child, axis, position, Unscaled(slot, scale), scale);
        } else {
            const float own = AxisPart(child->Size(), axis) * scale;
            // The child is aligned inside its slot: 50 long in a slot of 80, a share of 0.5 moves
            // it in by 15.
            MoveChild(*child, axis, position + (slot - own) * AlignmentShare(axis), scale);
        }
        position += slot + spacing_;
    }
}

void LinearLayoutGroup::LayOutAcrossLine(RectAxis axis) {
    const float room = OwnSize(axis) - static_cast<float>(Padding().Along(axis));
    const float leading = static_cast<float>(Padding().Leading(axis));
    const bool control = childControl_[Index(axis)];
    for (RectTransform* child : LayoutChildren()) {
        const float scale = ScaleOf(*child, axis);
        float size = AxisPart(child->Size(), axis) * scale;
        if (control) {
            const ChildSizes sizes = SizesOf(*child, axis);
            // The minimum wins over the room: with room 100 and minimum 120 the child gets 120,
            // and at a share of 0.5 the inset becomes leading - 10, so it sticks out equally at
            // both ends.
            size = sizes.flexible > 0 ? std::max(room, sizes.min) : std::clamp(room, sizes.min, sizes.preferred);
        }
        const float inset = leading + (room - size) * AlignmentShare(axis);
        if (control) {
            PlaceChild(*child, axis, inset, Unscaled(size, scale), scale);
        } else {
            MoveChild(*child, axis, inset, scale);
        }
    }
}

}  // namespace platform
