#pragma once

#include <vector>

#include "platform/render/text_style.h"
#include "platform/scene/component.h"
#include "platform/ui/layout_hooks.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/field_need.h"

namespace platform {

// Space kept free inside a layout group's rectangle, in UI units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    int Along(RectAxis axis) const { return axis == RectAxis::Horizontal ? Horizontal() : Vertical(); }
    // The inset from the edge children are placed from: left, or top (groups fill downwards).
    int Leading(RectAxis axis) const { return axis == RectAxis::Horizontal ? left : top; }

    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Base of the components that size and place the children of their node (horizontal, vertical and
// grid groups). A group says what size it would like from its children, padding and spacing
// (ILayoutElement), and places the children in the layout passes (layout_hooks.h). The children
// are the active child nodes that do not ignore layout, in sibling order.
//
// Changing a setting marks the layout for a rebuild before the next drawing; enabling and
// disabling the group does too.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(const RectOffset& padding);
    // Where the children sit when they leave room over.
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    float MinWidth() const override { return totals_[0].min; }
    float PreferredWidth() const override { return totals_[0].preferred; }
    float FlexibleWidth() const override { return totals_[0].flexible; }
    float MinHeight() const override { return totals_[1].min; }
    float PreferredHeight() const override { return totals_[1].preferred; }
    float FlexibleHeight() const override { return totals_[1].flexible; }

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Property("paddingLeft", &LayoutGroup::PaddingLeft, &LayoutGroup::SetPaddingLeft)
            .Property("paddingRight", &LayoutGroup::PaddingRight, &LayoutGroup::SetPaddingRight)
            .Property("paddingTop", &LayoutGroup::PaddingTop, &LayoutGroup::SetPaddingTop)
            .Property("paddingBottom", &LayoutGroup::PaddingBottom, &LayoutGroup::SetPaddingBottom)
            .Property("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
    }

protected:
    struct AxisTotals {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    // Queues a rebuild of this node's layout; derived setters call it.
    void MarkDirty();
    // nullptr when the node has no RectTransform (the group then does nothing).
    RectTransform* OwnRect() const { return GetComponent<RectTransform>(); }
    std::vector<RectTransform*> LayoutChildren() const;
    // The node's own size along an axis.
    float OwnSize(RectAxis axis) const;
    // The share of spare room put before the children: 0, 0.5 or 1 of it, from the leading edge.
    float AlignmentShare(RectAxis axis) const;

    void SetTotals(RectAxis axis, AxisTotals totals);
    const AxisTotals& Totals(RectAxis axis) const { return totals_[static_cast<int>(axis)]; }

    // Places a child `inset` from the leading edge (left or top), `size` long. With a `scale` (the
    // child's own, when the group counts it) the child's scaled rect starts at `inset`.
    static void PlaceChild(RectTransform& child, RectAxis axis, float inset, float size, float scale = 1);
    // Places a child `inset` from the leading edge and keeps its size.
    static void MoveChild(RectTransform& child, RectAxis axis, float inset, float scale = 1);

private:
    int PaddingLeft() const { return padding_.left; }
    void SetPaddingLeft(int value) { SetPadding({value, padding_.right, padding_.top, padding_.bottom}); }
    int PaddingRight() const { return padding_.right; }
    void SetPaddingRight(int value) { SetPadding({padding_.left, value, padding_.top, padding_.bottom}); }
    int PaddingTop() const { return padding_.top; }
    void SetPaddingTop(int value) { SetPadding({padding_.left, padding_.right, value, padding_.bottom}); }
    int PaddingBottom() const { return padding_.bottom; }
    void SetPaddingBottom(int value) { SetPadding({padding_.left, padding_.right, padding_.top, value}); }

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    AxisTotals totals_[2];
};

}  // namespace platform
