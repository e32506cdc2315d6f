#pragma once

#include "platform/ui/layout_group.h"

namespace platform {

// Base of the groups that put their children in one line, side by side (horizontal) or one under
// the other from the top (vertical), `spacing` apart.
//
// Along the line: with ChildControl the group sets each child's size, from what the child would
// like: between its minimum and preferred sizes when the room is short, its preferred size plus a
// share of the spare room by its flexible size otherwise (ChildForceExpand counts every child as at
// least 1 flexible). Spare room nobody takes goes where the child alignment says. Without
// ChildControl a child keeps its size and is placed in its share of the line.
//
// Across the line: with ChildControl a flexible child fills the room inside the padding, any other
// takes the room clamped between its minimum and preferred sizes; children narrower than the room
// sit where the child alignment says.
//
// With ChildScale on an axis a child counts as its size times its scale on that axis (its sizes, its
// share of the line and where it sits); off, its scale is left out and a scaled child keeps the room
// of its unscaled size.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool ChildControlWidth() const { return childControl_[0]; }
    void SetChildControlWidth(bool control) { SetFlag(childControl_[0], control); }
    bool ChildControlHeight() const { return childControl_[1]; }
    void SetChildControlHeight(bool control) { SetFlag(childControl_[1], control); }
    bool ChildForceExpandWidth() const { return childForceExpand_[0]; }
    void SetChildForceExpandWidth(bool expand) { SetFlag(childForceExpand_[0], expand); }
    bool ChildForceExpandHeight() const { return childForceExpand_[1]; }
    void SetChildForceExpandHeight(bool expand) { SetFlag(childForceExpand_[1], expand); }
    bool ChildScaleWidth() const { return childScale_[0]; }
    void SetChildScaleWidth(bool scale) { SetFlag(childScale_[0], scale); }
    bool ChildScaleHeight() const { return childScale_[1]; }
    void SetChildScaleHeight(bool scale) { SetFlag(childScale_[1], scale); }

    void CalculateLayoutInputHorizontal() override { CalculateAxis(RectAxis::Horizontal); }
    void CalculateLayoutInputVertical() override { CalculateAxis(RectAxis::Vertical); }
    void SetLayoutHorizontal() override { LayOutAxis(RectAxis::Horizontal); }
    void SetLayoutVertical() override { LayOutAxis(RectAxis::Vertical); }

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        LayoutGroup::DeclareFields(fields);
        fields.Property("spacing", &LinearLayoutGroup::Spacing, &LinearLayoutGroup::SetSpacing)
            .Property("childControlWidth", &LinearLayoutGroup::ChildControlWidth, &LinearLayoutGroup::SetChildControlWidth)
            .Property("childControlHeight", &LinearLayoutGroup::ChildControlHeight, &LinearLayoutGroup::SetChildControlHeight)
            .Property("childForceExpandWidth", &LinearLayoutGroup::ChildForceExpandWidth,
                      &LinearLayoutGroup::SetChildForceExpandWidth)
            .Property("childForceExpandHeight", &LinearLayoutGroup::ChildForceExpandHeight,
                      &LinearLayoutGroup::SetChildForceExpandHeight)
            .Property("childScaleWidth", &LinearLayoutGroup::ChildScaleWidth, &LinearLayoutGroup::SetChildScaleWidth)
            .Property("childScaleHeight", &LinearLayoutGroup::ChildScaleHeight, &LinearLayoutGroup::SetChildScaleHeight);
    }

protected:
    explicit LinearLayoutGroup(RectAxis lineAxis) : lineAxis_(lineAxis) {}

private:
    // What one child asks for along an axis, after the group's control and expand settings.
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    // Min and preferred sizes are scaled when the group counts the child's scale; flexible is not.
    ChildSizes SizesOf(const RectTransform& child, RectAxis axis) const;
    // The child's scale on the axis when the group counts it, else 1.
    float ScaleOf(const RectTransform& child, RectAxis axis) const;
    void CalculateAxis(RectAxis axis);
    void LayOutAxis(RectAxis axis);
    void LayOutAlongLine(RectAxis axis);
    void LayOutAcrossLine(RectAxis axis);
    void SetFlag(bool& flag, bool value);

    RectAxis lineAxis_;
    float spacing_ = 0;
    bool childControl_[2] = {false, false};
    bool childForceExpand_[2] = {true, true};
    bool childScale_[2] = {false, false};
};

}  // namespace platform
