#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"
#include "platform/ui/layout_group.h"

namespace platform {

// Flexible: as many columns as fit the group's width. FixedColumnCount and FixedRowCount: that many
// columns or rows (ConstraintCount, at least 1), the other count following from the children.
QARVO_ENUM(GridConstraint, int32_t, Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2)

// Puts its children in a grid of equal cells, `cellSize` each and `spacing` apart, filling each row
// left to right and the rows from the top down. It always sets its children's sizes to the cell
// size. The block of used cells sits inside the padding where the child alignment says.
//
// The size it would like: for fixed columns, that many columns wide and as many rows high as the
// children need; for fixed rows the same turned around; flexible, at least one column wide and
// preferably a square-ish block, as high as the columns that fit its width need.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing);
    GridConstraint Constraint() const { return constraint_; }
    void SetConstraint(GridConstraint constraint);
    int ConstraintCount() const { return constraintCount_; }
    // Raised to 1 when below.
    void SetConstraintCount(int count);

    // The columns and rows that `childCount` children take at the group's current width.
    int ColumnCount(int childCount) const;
    int RowCount(int childCount) const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { LayOutAxis(RectAxis::Horizontal); }
    void SetLayoutVertical() override { LayOutAxis(RectAxis::Vertical); }

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        LayoutGroup::DeclareFields(fields);
        fields.Property("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
            .Property("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing)
            .Property("constraint", &GridLayoutGroup::Constraint, &GridLayoutGroup::SetConstraint)
            .Property("constraintCount", &GridLayoutGroup::ConstraintCount, &GridLayoutGroup::SetConstraintCount);
    }

private:
    // The length of `cells` cells and the gaps between them along an axis.
    float SpanOf(int cells, RectAxis axis) const;
    // How many cells fit the room inside the padding along an axis (at least 1).
    int CellsThatFit(RectAxis axis) const;
    void LayOutAxis(RectAxis axis);

    Vector2 cellSize_{100, 100};
    Vector2 spacing_{};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace platform
