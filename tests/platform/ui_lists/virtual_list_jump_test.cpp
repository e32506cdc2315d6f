/*
 * Drives a list of equal rows to chosen data indices and checks where it stops, which cells are
 * live and when callbacks fire. Jumps finish at once, run over time on the frame clock, or are
 * handed to a scroll tweener that the test plays itself. Later tests interrupt a timed jump with a
 * new jump or a drag, and the last fixture turns the list on its side. In each test the source
 * gets its count before ReloadData, since the list is laid out from the source at that point.
 */
#include <vector>

#include "virtual_list_fixture.h"

namespace ui_lists_test {
namespace {

using platform::ScrollTweenRequest;

struct JumpCase {
    int index;
    float scrollerOffset;
    float cellOffset;
    bool useSpacing;
    float position;
    int liveIndex;
};

// 1000 rows of 100 with 10 between them in a 600 high view: row i starts at 110 i, and the list
// scrolls from 0 to 109990 - 600.
class JumpTest : public VirtualListTest, public testing::WithParamInterface<JumpCase> {
protected:
    JumpTest() {
        list->SetSpacing(10);
        source.count = 1000;
        list->ReloadData();
    }
};

TEST_P(JumpTest, PutsTheRowAtTheMark) {
    const JumpCase& row = GetParam();
    bool completed = false;

    // A duration of 0 must move the list and call back before the call returns: no frame runs
    // before the checks.
    list->JumpToDataIndex(row.index, row.scrollerOffset, row.cellOffset, row.useSpacing, 0,
                          [&] { completed = true; });

    EXPECT_NEAR(list->ScrollPosition(), row.position, 0.05f);
    EXPECT_TRUE(completed);
    // liveIndex differs from index when the request is out of range: 5000 ends on row 999, and -3
    // on row 0.
    ASSERT_NE(list->GetCellViewAtDataIndex(row.liveIndex), nullptr);
    EXPECT_EQ(AsRow(*list->GetCellViewAtDataIndex(row.liveIndex)).shown, row.liveIndex);
}

INSTANTIATE_TEST_SUITE_P(Cases, JumpTest,
                         testing::Values(JumpCase{50, 0, 0, false, 5500, 50},     // the row's edge at the top
                                         JumpCase{50, 0, 0, true, 5490, 50},      // with the gap before it
                                         JumpCase{50, 0.6f, 0, true, 5130, 50},   // 60 % down the view
                                         JumpCase{50, 0.2f, 0.5f, false, 5430, 50},  // its middle 20 % down
                                         JumpCase{0, 0.5f, 0, true, 0, 0},        // clamped at the start
                                         JumpCase{999, 0, 0, false, 109390, 999},  // clamped at the end
                                         JumpCase{5000, 0, 0, false, 109390, 999},  // past the last row
                                         JumpCase{-3, 0, 0, false, 0, 0}));

TEST_F(VirtualListTest, ATimedJumpMovesEvenlyOnTheClock) {
    source.count = 1000;
    list->ReloadData();
    int completions = 0;
    std::vector<bool> states;
    list->onScrollingChanged.AddListener([&](bool scrolling) { states.push_back(scrolling); });

    // Without spacing row 100 starts at 10000. Halfway after 15 frames means 30 frames for the
    // half second, so the 20 further frames run past the end and would expose a second completion.
    list->JumpToDataIndex(100, 0, 0, false, 0.5f, [&] { ++completions; });
    Frames(15);
    EXPECT_NEAR(list->ScrollPosition(), 5000, 1);
    EXPECT_TRUE(list->IsScrolling());
    EXPECT_EQ(completions, 0);

    Frames(20);
    EXPECT_NEAR(list->ScrollPosition(), 10000, 0.05f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    ASSERT_NE(list->GetCellViewAtDataIndex(100), nullptr);
}

TEST_F(VirtualListTest, ATimedJumpRunsThroughTheScrollTweener) {
    source.count = 1000;
    list->ReloadData();
    std::vector<ScrollTweenRequest> requests;
    // This tweener only stores the request, so nothing moves until the test calls apply and done.
    list->SetScrollTweener([&](ScrollTweenRequest request) { requests.push_back(std::move(request)); });
    int completions = 0;

    list->JumpToDataIndex(100, 0, 0, false, 0.3f, [&] { ++completions; });
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].from, 0);
    EXPECT_NEAR(requests[0].to, 10000, 0.05f);
    EXPECT_FLOAT_EQ(requests[0].seconds, 0.3f);
    EXPECT_TRUE(list->IsScrolling());

    requests[0].apply(2500);
    EXPECT_NEAR(list->ScrollPosition(), 2500, 0.05f);
    requests[0].done();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(list->IsScrolling());
}

TEST_F(VirtualListTest, ANewJumpCancelsTheMoveUnderWay) {
    source.count = 1000;
    list->ReloadData();
    std::vector<ScrollTweenRequest> requests;
    list->SetScrollTweener([&](ScrollTweenRequest request) { requests.push_back(std::move(request)); });
    int staleCompletions = 0;

    list->JumpToDataIndex(100, 0, 0, false, 0.3f, [&] { ++staleCompletions; });
    list->JumpToDataIndex(20);
    // The first request's callbacks are still held after the second jump. Calling them late must
    // neither move the list to 7777 nor report the old jump as complete.
    requests[0].apply(7777);
    requests[0].done();

    EXPECT_NEAR(list->ScrollPosition(), 2000, 0.05f);
    EXPECT_EQ(staleCompletions, 0);
    EXPECT_FALSE(list->IsScrolling());
}

TEST_F(VirtualListTest, ADragCancelsATimedJump) {
    source.count = 1000;
    list->ReloadData();
    bool completed = false;

    list->JumpToDataIndex(500, 0, 0, false, 1.0f, [&] { completed = true; });
    Frames(10);
    // Ten frames of sixty bring the list to about 8333. The drag and the wait add 130 more, enough
    // to reach 50000 if the jump were still running, so staying under 20000 shows it stopped.
    Drag({540, 900}, {540, 800});
    Frames(120);

    EXPECT_FALSE(completed);
    EXPECT_LT(list->ScrollPosition(), 20000);
}

// A horizontal list: 150-wide cells from the left of a 400-wide view.
class HorizontalListTest : public VirtualListTest {
protected:
    // The base fixture hangs the content from the top edge. Here it is pinned to the left edge and
    // stretched in height, so it grows to the right. The reload comes last, to pick up the new
    // direction, size and count.
    HorizontalListTest() {
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        content->SetAnchorMin({0, 0});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({0, 0});
        list->SetDirection(platform::ScrollDirection::Horizontal);
        source.size = 150;
        source.count = 40;
        list->ReloadData();
    }
};

TEST_F(HorizontalListTest, LaysCellsLeftToRight) {
    // Cells 0 to 2 cover 0..450, which fills the 400 wide view.
    EXPECT_EQ(list->ActiveCellViews().size(), 3u);
    EXPECT_FLOAT_EQ(content->Size().x, 40 * 150);

    list->JumpToDataIndex(10);

    const auto* cell = list->GetCellViewAtDataIndex(10);
    ASSERT_NE(cell, nullptr);
    EXPECT_FLOAT_EQ(PlacementOf(*cell->GetComponent<RectTransform>()).left, 1500);
    EXPECT_NEAR(cell->GetComponent<RectTransform>()->WorldRect().x, viewport->WorldRect().x, 0.01f);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1500.0f / (6000 - 400), 1e-5);
}

}  // namespace
}  // namespace ui_lists_test
