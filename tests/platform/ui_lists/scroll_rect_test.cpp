/*
 * Checks how a vertical scroll view moves its content under drags, flings, presses, the wheel and
 * direct position changes. Input goes through the event system, and the tests read the content's
 * y, which runs from 0 at the top to 1400 at the bottom. Motion after a release advances only as
 * frames are run, so tests step the loop to see a glide or a spring back. Tests about where a drag
 * ends switch inertia off, so that no glide blurs the result.
 */
#include <vector>

#include "platform/ui/scroll_rect.h"
#include "scroll_view_fixture.h"

namespace ui_lists_test {
namespace {

using platform::ScrollMovementType;

struct NormalizedCase {
    float normalized;
    float contentY;
};

class NormalizedPositionTest : public ScrollViewTest, public testing::WithParamInterface<NormalizedCase> {};

TEST_P(NormalizedPositionTest, MapsToTheContentPosition) {
    scroll->SetVerticalNormalizedPosition(GetParam().normalized);

    EXPECT_FLOAT_EQ(ContentY(), GetParam().contentY);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), GetParam().normalized, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, NormalizedPositionTest,
                         testing::Values(NormalizedCase{1, 0}, NormalizedCase{0, 1400}, NormalizedCase{0.25f, 1050}));

// The resting end differs by axis: 0 for horizontal, 1, the top, for vertical. Content that fits
// leaves no range to divide by, so a fixed value is returned.
TEST_F(ScrollViewTest, AnAxisWithNothingToScrollReadsItsRestingEnd) {
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0);
    content->SetSizeDelta({0, 300});
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, ClampedContentStopsAtItsEdges) {
    scroll->SetMovementType(ScrollMovementType::Clamped);
    scroll->SetInertia(false);

    // 3000 units of travel against a range of 1400, so the drag must run into the edge; the drag
    // below does the same the other way.
    Drag({540, 700}, {540, 3700});
    EXPECT_FLOAT_EQ(ContentY(), 1400);

    Drag({540, 1200}, {540, -1800});
    EXPECT_FLOAT_EQ(ContentY(), 0);
}

TEST_F(ScrollViewTest, ElasticContentStretchesAgainstAPullAndSpringsBack) {
    scroll->SetInertia(false);

    PressAndMove({540, 1000}, {540, 700}, 10);
    // Read while the finger is still down, since the content starts to return once it is released.
    const float stretched = ContentY();
    events.PointerUp(kFinger, {540, 700});

    EXPECT_LT(stretched, -50) << "dragged past the top";
    EXPECT_GT(stretched, -270) << "by less than the finger moved";
    Frames(60);
    EXPECT_NEAR(ContentY(), 0, platform::ScrollRect::kEdgeTolerance);
    EXPECT_FALSE(scroll->IsMoving());
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndSlowsToAStop) {
    // Inertia stays on here, so the speed of the drag carries over into the release.
    Drag({540, 700}, {540, 1000});
    const float released = ContentY();
    Frames(1);
    EXPECT_GT(ContentY(), released) << "it keeps going after the finger leaves";
    EXPECT_TRUE(scroll->IsMoving());

    // Five seconds at 60 frames per second, long enough for the velocity to reach exactly zero and
    // for IsMoving to turn false.
    Frames(300);
    EXPECT_GT(ContentY(), released + 100);
    EXPECT_LE(ContentY(), 1400);
    EXPECT_EQ(scroll->Velocity(), (Vector2{0, 0}));
    EXPECT_FALSE(scroll->IsMoving());
}

TEST_F(ScrollViewTest, WithoutInertiaContentStopsWhereItIsLetGo) {
    scroll->SetInertia(false);

    Drag({540, 700}, {540, 1000});
    const float released = ContentY();
    Frames(30);

    EXPECT_GT(released, 0);
    EXPECT_FLOAT_EQ(ContentY(), released);
}

TEST_F(ScrollViewTest, APressStopsAGlide) {
    Drag({540, 700}, {540, 1000});
    // Two frames let the glide get under way, so the press has something to stop.
    Frames(2);
    events.PointerDown(kFinger, kCentre);
    const float held = ContentY();
    Frames(10);

    EXPECT_FLOAT_EQ(ContentY(), held);
    events.PointerUp(kFinger, kCentre);
}

TEST_F(ScrollViewTest, AVerticalViewIgnoresSidewaysMovement) {
    scroll->SetInertia(false);
    const float x = content->AnchoredPosition().x;

    // A diagonal drag, 300 across and 200 up: the y check shows that the drag was taken up, so the
    // unchanged x is not just a drag that never began.
    Drag({400, 700}, {700, 900});

    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, x);
    EXPECT_GT(ContentY(), 0);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEdges) {
    // The content already rests at the top, and the wheel is held at the edge where a drag would
    // stretch beyond it.
    events.Scroll(kCentre, {0, 1});
    EXPECT_FLOAT_EQ(ContentY(), 0) << "the wheel never stretches past the top";

    events.Scroll(kCentre, {0, -2});
    EXPECT_FLOAT_EQ(ContentY(), 2 * scroll->ScrollSensitivity());
}

TEST_F(ScrollViewTest, MovingTheContentReportsTheNormalisedPosition) {
    std::vector<float> reported;
    scroll->onValueChanged.AddListener([&](Vector2 position) { reported.push_back(position.y); });

    scroll->SetVerticalNormalizedPosition(0.5f);
    events.Scroll(kCentre, {0, -1});

    // One report per movement: the direct change gives 0.5, and the wheel step towards the bottom
    // gives a lower value.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_FLOAT_EQ(reported[0], 0.5f);
    EXPECT_LT(reported[1], 0.5f);
}

}  // namespace
}  // namespace ui_lists_test
