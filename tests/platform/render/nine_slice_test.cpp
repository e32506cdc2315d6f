/*
 * Checks how NineSlicePieces cuts a sprite and its destination into matching rectangles, row by
 * row from the top left.
 */
#include <gtest/gtest.h>

#include "platform/render/nine_slice.h"

using namespace platform;

namespace {

TEST(NineSlicePieces, KeepCornersAndStretchTheRest) {
    // The corners keep their 10 pixels, so the centre gets 90 - 20 = 70 by 60 - 20 = 40.
    const auto pieces = NineSlicePieces({0, 0, 30, 30}, {10, 10, 10, 10}, {100, 200, 90, 60});
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces[0].source, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(pieces[0].destination, (Rect{100, 200, 10, 10}));
    EXPECT_EQ(pieces[4].source, (Rect{10, 10, 10, 10}));
    EXPECT_EQ(pieces[4].destination, (Rect{110, 210, 70, 40}));
    EXPECT_EQ(pieces[8].destination, (Rect{180, 250, 10, 10}));
}

TEST(NineSlicePieces, TopBorderIsAtTheTopOfASpriteWhoseRowsRunDown) {
    // Borders are given as left, bottom, right, top. With no left or right border the empty
    // columns are dropped, leaving three pieces.
    const auto pieces = NineSlicePieces({0, 0, 20, 40}, {0, 5, 0, 15}, {0, 0, 20, 100});
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].source, (Rect{0, 0, 20, 15}));
    EXPECT_EQ(pieces[0].destination, (Rect{0, 0, 20, 15}));
    EXPECT_EQ(pieces[2].destination, (Rect{0, 95, 20, 5}));
}

TEST(NineSlicePieces, BordersShrinkInProportionWhenTheDestinationIsSmaller) {
    // Left and right need 10 + 30 = 40 pixels but only 20 are there, so both are halved to 5 and
    // 15.
    const auto pieces = NineSlicePieces({0, 0, 40, 40}, {10, 10, 30, 10}, {0, 0, 20, 40});
    ASSERT_FALSE(pieces.empty());
    EXPECT_FLOAT_EQ(pieces[0].destination.width, 5);
    EXPECT_FLOAT_EQ(pieces.back().destination.width, 15);
}

}  // namespace
