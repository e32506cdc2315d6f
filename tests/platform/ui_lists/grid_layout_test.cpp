/*
 * Checks where a grid group puts its cells and what size it asks for, under the flexible,
 * fixed-column and fixed-row constraints. Both parameterised tests configure a fresh 500 x 500
 * grid from a table row, add the children and force a rebuild. Only then do they read results,
 * since placements and preferred sizes come out of that layout pass.
 */
#include <string>

#include "lists_fixture.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/layout_rebuilder.h"

namespace ui_lists_test {
namespace {

using platform::GridConstraint;
using platform::RectOffset;
using platform::TextAnchor;

// Cells fill row by row from the upper left. With three columns and a step of 100 + 10, child 4 is
// in row 1, column 1, at (110, 110), and child 6 opens row 2 at (0, 220). Four fixed rows for
// seven children give two columns, as 7 / 4 rounds up, so child 6 lands in row 3 at top 330.
struct GridCase {
    const char* name;
    GridConstraint constraint;
    // The flexible rows of the table pass 0 here, as their column count comes from the width: four
    // cells take 430 of the 500, and five would need 540.
    int constraintCount;
    RectOffset padding;
    TextAnchor alignment;
    int children;
    // Where two chosen children land.
    int firstProbe;
    // Alignment moves the block of used cells, not the full constraint: two children under five
    // columns make a block 210 wide, which starts at (500 - 210) / 2 = 145.
    Placement firstExpected;
    int secondProbe;
    Placement secondExpected;
};

// A 500 x 500 group of 100 x 100 cells, 10 apart.
const GridCase kGridCases[] = {
    {"flexible fits four columns into the width", GridConstraint::Flexible, 0, {}, TextAnchor::UpperLeft, 7, 4,
     {0, 110, 100, 100}, 6, {220, 110, 100, 100}},
    {"three fixed columns", GridConstraint::FixedColumnCount, 3, {}, TextAnchor::UpperLeft, 7, 4, {110, 110, 100, 100},
     6, {0, 220, 100, 100}},
    {"four fixed rows make two columns", GridConstraint::FixedRowCount, 4, {}, TextAnchor::UpperLeft, 7, 4,
     {0, 220, 100, 100}, 6, {0, 330, 100, 100}},
    {"the block of cells centres inside the padding", GridConstraint::FixedColumnCount, 3, {10, 10, 10, 10},
     TextAnchor::MiddleCenter, 7, 0, {90, 90, 100, 100}, 4, {200, 200, 100, 100}},
    {"fewer children than columns centre the cells they use", GridConstraint::FixedColumnCount, 5, {},
     TextAnchor::UpperCenter, 2, 0, {145, 0, 100, 100}, 1, {255, 0, 100, 100}},
    {"lower-right alignment puts the last row at the bottom", GridConstraint::FixedColumnCount, 2, {},
     TextAnchor::LowerRight, 3, 0, {290, 290, 100, 100}, 2, {290, 400, 100, 100}},
};

class GridLayoutTest : public ListsTest, public testing::WithParamInterface<GridCase> {};

TEST_P(GridLayoutTest, PlacesCells) {
    const GridCase& row = GetParam();
    RectTransform& node = Node("Grid", *screen, {500, 500});
    auto& grid = node.Owner().AddComponent<platform::GridLayoutGroup>();
    grid.SetCellSize({100, 100});
    grid.SetSpacing({10, 10});
    grid.SetConstraint(row.constraint);
    grid.SetConstraintCount(row.constraintCount);
    grid.SetPadding(row.padding);
    grid.SetChildAlignment(row.alignment);
    // The children start at 30 x 30, so an expected 100 x 100 shows that the group imposes its
    // cell size.
    for (int index = 0; index < row.children; ++index) Node("Cell" + std::to_string(index), node, {30, 30});

    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(node);

    const auto placement = [&](int index) {
        return PlacementOf(*node.Owner().Child(static_cast<size_t>(index))->GetComponent<RectTransform>());
    };
    EXPECT_EQ(placement(row.firstProbe), row.firstExpected);
    EXPECT_EQ(placement(row.secondProbe), row.secondExpected);
}

// GoogleTest accepts only letters, digits and underscores in these names, so the spaces and
// hyphens of the case titles are replaced. Titles must still differ after that, because duplicate
// names are rejected.
INSTANTIATE_TEST_SUITE_P(Cases, GridLayoutTest, testing::ValuesIn(kGridCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

struct GridSizeCase {
    const char* name;
    GridConstraint constraint;
    int constraintCount;
    int children;
    Vector2 preferred;
};

class GridPreferredSizeTest : public ListsTest, public testing::WithParamInterface<GridSizeCase> {};

TEST_P(GridPreferredSizeTest, AsksForTheCellsItNeeds) {
    const GridSizeCase& row = GetParam();
    RectTransform& node = Node("Grid", *screen, {500, 500});
    auto& grid = node.Owner().AddComponent<platform::GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 5});
    // Left, right, top and bottom in that order, so the padding adds 3 to the width and 7 to the
    // height.
    grid.SetPadding({1, 2, 3, 4});
    grid.SetConstraint(row.constraint);
    grid.SetConstraintCount(row.constraintCount);
    for (int index = 0; index < row.children; ++index) Node("Cell", node, {30, 30});

    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(node);

    EXPECT_FLOAT_EQ(grid.PreferredWidth(), row.preferred.x);
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), row.preferred.y);
}

// Three columns of 100 with two gaps of 10 make 320, and seven children then need three rows: 3 *
// 50 + 2 * 5 = 160. Two fixed rows need four columns, 430 wide and 105 high. The flexible grid
// asks for the width of three columns, yet its height counts the four that fit.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridPreferredSizeTest,
    testing::Values(GridSizeCase{"FixedColumns", GridConstraint::FixedColumnCount, 3, 7, {3 + 320, 7 + 160}},
                    GridSizeCase{"FixedRows", GridConstraint::FixedRowCount, 2, 7, {3 + 430, 7 + 105}},
                    // Four columns fit 500 wide, so seven children take two rows.
                    GridSizeCase{"Flexible", GridConstraint::Flexible, 0, 7, {3 + 320, 7 + 105}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui_lists_test
