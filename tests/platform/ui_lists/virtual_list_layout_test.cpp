#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/ui/virtual_list_layout.h"

namespace platform {

void PrintTo(const VirtualListLayout::Range& range, std::ostream* out) { *out << range.first << ".." << range.last; }

}  // namespace platform

namespace {

using platform::VirtualListLayout;
using Range = VirtualListLayout::Range;

struct RangeCase {
    float position;
    float viewLength;
    Range expected;
};

// Cells of 100, 50, 100 and 100 with 10 between them after 5 of padding: they cover 5..105,
// 115..165, 175..275 and 285..385.
class VisibleRangeTest : public testing::TestWithParam<RangeCase> {
protected:
    VirtualListLayout layout{{100, 50, 100, 100}, 10, 5, 20};
};

TEST_P(VisibleRangeTest, FindsTheCellsThatOverlapTheView) {
    EXPECT_EQ(layout.VisibleRange(GetParam().position, GetParam().viewLength), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, VisibleRangeTest,
                         testing::Values(RangeCase{0, 100, {0, 0}},     // only the first
                                         RangeCase{0, 111, {0, 0}},     // the view ends in the gap
                                         RangeCase{0, 116, {0, 1}},     // and then just into the second
                                         RangeCase{105, 10, {1, 0}},    // nothing but a gap: empty
                                         RangeCase{104, 200, {0, 3}},
                                         RangeCase{300, 500, {3, 3}},   // past the end
                                         RangeCase{0, 0, {0, -1}}));    // no view

TEST(VirtualListLayoutTest, ContentHoldsPaddingCellsAndGaps) {
    const VirtualListLayout layout({100, 50, 100, 100}, 10, 5, 20);
    EXPECT_FLOAT_EQ(layout.ContentLength(), 5 + 350 + 30 + 20);
    EXPECT_FLOAT_EQ(layout.CellStart(2), 175);
    EXPECT_FLOAT_EQ(layout.CellSize(1), 50);
    EXPECT_TRUE(VirtualListLayout().VisibleRange(0, 100).Empty());
    EXPECT_EQ(VirtualListLayout().JumpPosition(3, 100, 0.5f, 0, true), 0);
}

TEST(VirtualListLayoutTest, NegativeSizesCountAsNothing) {
    const VirtualListLayout layout({100, -40, 100}, 0, 0, 0);
    EXPECT_FLOAT_EQ(layout.CellSize(1), 0);
    EXPECT_FLOAT_EQ(layout.ContentLength(), 200);
}

}  // namespace
