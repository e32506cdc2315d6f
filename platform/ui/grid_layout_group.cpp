/*
 * Sizes and places children in a grid of equal cells. The two CalculateLayoutInput methods turn
 * the child count into columns and rows and report the resulting lengths, while LayOutAxis places
 * the children along one axis at a time. Both sides take their column count from ColumnCount, so
 * the reported height and the placement agree. A flexible grid reads its own current width there,
 * so its width has to be settled before its height is calculated.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/axis_part.h"

namespace platform {
namespace {

// Rounds up, so a partly filled row still counts: 7 children in 3 columns give 9 / 3 = 3 rows. The
// divisor must be at least 1.
int CeilDivide(int count, int divisor) { return (count + divisor - 1) / divisor; }

}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
    if (size == cellSize_) return;
    cellSize_ = size;
    MarkDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    MarkDirty();
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint) {
    if (constraint == constraint_) return;
    constraint_ = constraint;
    MarkDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // At least 1, because the count is used as a divisor.
    count = std::max(count, 1);
    if (count == constraintCount_) return;
    constraintCount_ = count;
    MarkDirty();
}

float GridLayoutGroup::SpanOf(int cells, RectAxis axis) const {
    // Without this, zero cells would give a length of minus one spacing.
    if (cells <= 0) return 0;
    return static_cast<float>(cells) * AxisPart(cellSize_, axis) + static_cast<float>(cells - 1) * AxisPart(spacing_, axis);
}

int GridLayoutGroup::CellsThatFit(RectAxis axis) const {
    const float room = OwnSize(axis) - static_cast<float>(Padding().Along(axis));
    const float step = AxisPart(cellSize_, axis) + AxisPart(spacing_, axis);
    // A negative spacing can cancel the cell size; returning here avoids dividing by zero or less.
    if (step <= 0) return 1;
    // A small allowance, so that a width computed as an exact span is not lost to rounding.
    return std::max(1, static_cast<int>(std::floor((room + AxisPart(spacing_, axis) + 0.001f) / step)));
}

int GridLayoutGroup::ColumnCount(int childCount) const {
    switch (constraint_) {
        case GridConstraint::FixedColumnCount:
            return constraintCount_;
        case GridConstraint::FixedRowCount:
            // With 7 children and 3 rows this gives 3 columns. The minimum of 1 keeps an empty
            // grid from handing RowCount a zero divisor.
            return std::max(1, CeilDivide(childCount, constraintCount_));
        case GridConstraint::Flexible:
            break;
    }
    return CellsThatFit(RectAxis::Horizontal);
}

int GridLayoutGroup::RowCount(int childCount) const {
    if (constraint_ == GridConstraint::FixedRowCount) return constraintCount_;
    return std::max(1, CeilDivide(childCount, ColumnCount(childCount)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int children = static_cast<int>(LayoutChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint_ == GridConstraint::Flexible) {
        // The smallest square that holds all children: 10 children have a root of about 3.16, so 4
        // columns are preferred.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(children)))));
    } else {
        minColumns = preferredColumns = ColumnCount(children);
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    SetTotals(RectAxis::Horizontal, {padding + SpanOf(minColumns, RectAxis::Horizontal),
                                     padding + SpanOf(preferredColumns, RectAxis::Horizontal), 0});
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int children = static_cast<int>(LayoutChildren().size());
    const float height = static_cast<float>(Padding().Vertical()) + SpanOf(RowCount(children), RectAxis::Vertical);
    SetTotals(RectAxis::Vertical, {height, height, 0});
}

void GridLayoutGroup::LayOutAxis(RectAxis axis) {
    if (!OwnRect()) return;
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const int columns = ColumnCount(count);
    // Only occupied cells count, so 2 children in a 5-column grid are aligned as a block 2 cells
    // wide.
    const int usedCells = axis == RectAxis::Horizontal ? std::min(columns, count) : CeilDivide(count, columns);
    const float room = OwnSize(axis) - static_cast<float>(Padding().Along(axis));
    const float start =
        static_cast<float>(Padding().Leading(axis)) + (room - SpanOf(usedCells, axis)) * AlignmentShare(axis);
    const float step = AxisPart(cellSize_, axis) + AxisPart(spacing_, axis);
    for (int index = 0; index < count; ++index) {
        // Children fill row by row: with 3 columns, index 4 lands in column 1 of row 1, both
        // counted from 0.
        const int cell = axis == RectAxis::Horizontal ? index % columns : index / columns;
        PlaceChild(*children[index], axis, start + static_cast<float>(cell) * step, AxisPart(cellSize_, axis));
    }
}

}  // namespace platform
