/*
 * Checks that a virtual list keeps cell objects only for the rows in view, plus a small pool,
 * while it is scrolled, flung, reloaded or refreshed. The source stamps each cell with the index
 * and generation it was filled for, and the tests compare those stamps with what the list reports.
 * Changes to the source or to spacing and padding are followed by ReloadData before the layout is
 * checked. Other tests cover a data source destroyed while in use and the scrolling state during a
 * drag.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "virtual_list_fixture.h"

namespace ui_lists_test {
namespace {

using platform::VirtualListCell;

// Keeps the list's own order, which the tests rely on when they take front as the first visible
// row and back as the last.
std::vector<int> LiveIndices(const platform::VirtualList& list) {
    std::vector<int> indices;
    for (const VirtualListCell* cell : list.ActiveCellViews()) indices.push_back(cell->DataIndex());
    return indices;
}

// A recycled cell that was not filled again would still show its former row and fail here. The
// cast needs a list whose cells are all CountingCell.
void ExpectCellsShowTheirIndex(const platform::VirtualList& list) {
    for (const VirtualListCell* cell : list.ActiveCellViews()) {
        EXPECT_EQ(static_cast<const CountingCell*>(cell)->shown, cell->DataIndex());
    }
}

TEST_F(VirtualListTest, TenThousandRowsKeepOnlyTheVisibleCellsAlive) {
    source.count = 10000;
    list->ReloadData();

    EXPECT_EQ(LiveIndices(*list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // The template is not counted, because the baseline was taken after it was created.
    EXPECT_EQ(CellCopies(), 6);
    EXPECT_FLOAT_EQ(content->Size().y, 10000 * 100);

    int mostCopies = 0;
    // Steps of 137 stop at many different offsets within a row. A view flush with the rows shows
    // 6, any other shows 7: at 137 it spans 137..737, rows 1 to 7. The last step falls short of
    // the end at 999400, hence the separate move there afterwards.
    for (float position = 0; position <= list->ScrollSize(); position += 137) {
        list->SetScrollPosition(position);
        const size_t live = list->ActiveCellViews().size();
        ASSERT_TRUE(live == 6 || live == 7) << live << " cells at " << position;
        mostCopies = std::max(mostCopies, CellCopies());
    }
    list->SetScrollPosition(list->ScrollSize());

    EXPECT_LE(mostCopies, 8);
    EXPECT_EQ(LiveIndices(*list).back(), 9999);
    ExpectCellsShowTheirIndex(*list);
}

TEST_F(VirtualListTest, AFlingThroughTheListRecyclesItsCells) {
    source.count = 10000;
    list->ReloadData();
    int mostCopies = 0;

    for (int fling = 0; fling < 5; ++fling) {
        Drag({540, 700}, {540, 1200}, 5);
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            // Counted after every frame, since a peak in the middle of a glide would not show at
            // the end.
            mostCopies = std::max(mostCopies, CellCopies());
        }
    }

    EXPECT_GT(list->ScrollPosition(), 2000);
    EXPECT_LE(mostCopies, 8);
    EXPECT_LE(list->ActiveCellViews().size(), 7u);
    ExpectCellsShowTheirIndex(*list);
}

TEST_F(VirtualListTest, PooledCellsWaitInactive) {
    source.count = 100;
    list->ReloadData();
    // At 50 rows 0 to 6 are live, seven cells; at 1000 only rows 10 to 15 are, so at least one
    // cell is left over for the pool.
    list->SetScrollPosition(50);
    list->SetScrollPosition(1000);

    int inactive = 0;
    // Pooled cells stay children of the content. The inactive template hangs under the screen, so
    // it does not add to this count.
    for (platform::SceneObject* child : content->Owner().Children()) {
        if (!child->ActiveSelf()) ++inactive;
    }
    EXPECT_EQ(CellCopies() - static_cast<int>(list->ActiveCellViews().size()), inactive);
    EXPECT_GT(inactive, 0);
}

TEST_F(VirtualListTest, ReloadKeepsTheNormalisedPosition) {
    source.count = 10000;
    list->ReloadData();
    list->SetNormalizedScrollPosition(0.25f);

    source.count = 5000;
    source.generation = 1;
    // The position is read before the reload lays out the 5000 rows. A quarter of the new range,
    // 0.25 x 499400 = 124850, falls in row 1248.
    list->ReloadData(list->NormalizedScrollPosition());

    EXPECT_NEAR(list->NormalizedScrollPosition(), 0.25f, 1e-4);
    EXPECT_EQ(LiveIndices(*list).front(), static_cast<int>(0.25f * (500000 - 600) / 100));
    // Generation 1 shows that the source filled these cells again instead of the list keeping the
    // old contents.
    for (const VirtualListCell* cell : list->ActiveCellViews()) EXPECT_EQ(AsRow(*cell).generation, 1);
    ExpectCellsShowTheirIndex(*list);
}

TEST_F(VirtualListTest, ReloadWithoutAPositionGoesBackToTheStart) {
    source.count = 1000;
    list->ReloadData();
    list->SetScrollPosition(5000);

    list->ReloadData();

    EXPECT_EQ(list->ScrollPosition(), 0);
    EXPECT_EQ(LiveIndices(*list).front(), 0);
}

TEST_F(VirtualListTest, ReloadingFewerRowsThanFitShowsThemAll) {
    source.count = 1000;
    list->ReloadData();
    list->SetScrollPosition(5000);
    source.count = 3;

    list->ReloadData(list->NormalizedScrollPosition());

    EXPECT_EQ(LiveIndices(*list), (std::vector<int>{0, 1, 2}));
    // Three rows are 300 long in a 600 view; the scroll range is then 0, not -300.
    EXPECT_EQ(list->ScrollSize(), 0);
}

TEST_F(VirtualListTest, RefreshRedrawsEveryLiveCellOnce) {
    source.count = 100;
    list->ReloadData();
    list->SetScrollPosition(250);

    list->RefreshActiveCellViews();

    // Exactly 1 also means that neither the reload nor the scroll called RefreshCellView on these
    // cells.
    for (const VirtualListCell* cell : list->ActiveCellViews()) EXPECT_EQ(AsRow(*cell).refreshes, 1);
}

TEST_F(VirtualListTest, TheLiveCellOfAnIndexIsThereOnlyWhileInView) {
    source.count = 100;
    list->ReloadData();

    ASSERT_NE(list->GetCellViewAtDataIndex(3), nullptr);
    EXPECT_EQ(AsRow(*list->GetCellViewAtDataIndex(3)).shown, 3);
    // Row 10 exists in the data but starts at 1000, below the view, so it gets null just as the
    // invalid index -1 does.
    EXPECT_EQ(list->GetCellViewAtDataIndex(10), nullptr);
    EXPECT_EQ(list->GetCellViewAtDataIndex(-1), nullptr);
}

TEST_F(VirtualListTest, CellsLineUpInsideThePaddingAndSpacing) {
    list->SetSpacing(10);
    list->SetStartPadding(20);
    list->SetEndPadding(30);
    source.count = 1000;
    list->ReloadData();

    // The last row has no gap after it, hence the - 10.
    EXPECT_FLOAT_EQ(content->Size().y, 20 + 1000 * 110 - 10 + 30);
    for (const VirtualListCell* cell : list->ActiveCellViews()) {
        const Placement placement = PlacementOf(*cell->GetComponent<RectTransform>());
        EXPECT_FLOAT_EQ(placement.top, 20 + 110.0f * static_cast<float>(cell->DataIndex()));
        EXPECT_FLOAT_EQ(placement.height, 100);
        EXPECT_FLOAT_EQ(placement.width, 400) << "across the list the cell keeps its template's size";
    }
}

TEST_F(VirtualListTest, ADestroyedDataSourceIsNotAskedAgain) {
    struct SourceComponent : platform::Component, RowSource {};
    auto& owner = platform::CreateUiNode("Owner", &screen->Owner());
    auto& component = owner.Owner().AddComponent<SourceComponent>();
    component.count = 100;
    component.cellTemplate = source.cellTemplate;
    list->SetDataSource(&component);
    list->ReloadData();
    ASSERT_FALSE(list->ActiveCellViews().empty());

    // Nobody clears the list's data source here: the list itself has to notice that the component
    // is gone and reload as empty.
    platform::Destroy(component);
    Frames(1);
    list->ReloadData();

    EXPECT_EQ(list->DataSource(), nullptr);
    EXPECT_TRUE(list->ActiveCellViews().empty());
    EXPECT_EQ(list->NumberOfCells(), 0);
}

TEST_F(VirtualListTest, ScrollingStateFollowsADragAndItsGlide) {
    source.count = 1000;
    list->ReloadData();
    std::vector<bool> states;
    list->onScrollingChanged.AddListener([&](bool scrolling) { states.push_back(scrolling); });

    Drag({540, 700}, {540, 1000});
    // The finger is already up, so only the glide keeps this true. The release must not add a
    // false and true pair to the states.
    EXPECT_TRUE(list->IsScrolling());
    Frames(300);

    EXPECT_FALSE(list->IsScrolling());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace ui_lists_test
