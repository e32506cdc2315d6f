/*
 * Drives the tweens for canvas groups, images, rects, sliders and scroll views, and reads the
 * results back through the widgets' own getters. Each test adds its widgets to the fixture's node
 * or a child of it, starts tweens and steps the shared loop in frames of 0.1 s.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "tests/platform/tween/tween_fixture.h"

using namespace platform;
using namespace tween_test;

namespace {

class UiTweens : public TweenTest {
protected:
    SceneObject& node = SceneObject::Create("node");
    RectTransform& rect = node.AddComponent<RectTransform>();
};

TEST_F(UiTweens, FadeAGroupAndAnImageAndTintAnImage) {
    CanvasGroup& group = node.AddComponent<CanvasGroup>();
    Image& image = node.CreateChild("image").AddComponent<Image>();
    group.SetAlpha(0);
    FadeTo(group, 1, 0.2).SetEase(Ease::OutQuad);
    FadeTo(image, 0.5f, 0.2);
    // Both tweens write the image's alpha. The fade stops at 0.2 while this one runs on to 0.4, so
    // the final alpha is 1 and not 0.5.
    ColorTo(image, Color{0, 0, 1, 1}, 0.4);
    Frames(1);
    // OutQuad at half progress is 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(group.Alpha(), 0.75f, 1e-5f);
    Frames(3);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_EQ(image.GetColor(), (Color{0, 0, 1, 1})) << "the later colour tween has the last word";
}

TEST_F(UiTweens, MoveResizeAndShakeARect) {
    rect.SetAnchoredPosition({0, 0});
    AnchorPosTo(rect, {100, -50}, 0.2);
    SizeDeltaTo(rect, {300, 200}, 0.2);
    Frames(1);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{50, -25}));
    // Halfway to {300, 200} from the rect's initial {100, 100}.
    EXPECT_EQ(rect.SizeDelta(), (Vector2{200, 150}));
    // The move must finish first, so that the shake takes {100, -50} as the place to return to.
    Frames(1);
    ShakeAnchorPos(rect, 0.2, 10, 40, 0);
    Frames(1);
    EXPECT_NE(rect.AnchoredPosition(), (Vector2{100, -50}));
    Frames(1);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{100, -50}));
}

TEST_F(UiTweens, ARectRisesToALocalHeightKeepingTheXItHasAtEachStep) {
    rect.SetLocalPosition({10, 0});
    LocalYTo(rect, 40, 0.2);
    Frames(1);
    EXPECT_EQ(rect.LocalPosition(), (Vector2{10, 20}));
    // Moves x in mid-tween: a tween that had stored the whole position at its start would put x
    // back to 10.
    rect.SetLocalPosition({-5, rect.LocalPosition().y});
    Frames(1);
    EXPECT_EQ(rect.LocalPosition(), (Vector2{-5, 40}));
}

TEST_F(UiTweens, ASliderTweenGoesThroughSetValueSoItsListenersHearEachStep) {
    Slider& slider = node.AddComponent<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float value) { heard.push_back(value); });
    ValueTo(slider, 1, 0.2);
    Frames(2);
    // One call for each frame, and none for the starting value.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1}));
}

TEST_F(UiTweens, AScrollViewsNormalisedPositionTweens) {
    rect.SetSizeDelta({100, 100});
    SceneObject& content = node.CreateChild("content");
    RectTransform& contentRect = content.AddComponent<RectTransform>();
    // Content of 500 in a view of 100 leaves 400 to scroll, which gives the normalised position a
    // range to move through.
    contentRect.SetSizeDelta({500, 100});
    ScrollRect& scroll = node.AddComponent<ScrollRect>();
    scroll.SetContent(&contentRect);
    scroll.SetVertical(false);
    scroll.SetHorizontalNormalizedPosition(0);
    HorizontalNormalizedPosTo(scroll, 1, 0.2).SetId("TabTween");
    Frames(1);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0.5f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(UiTweens, AWidgetTweenDiesWithItsWidget) {
    CanvasGroup& group = node.AddComponent<CanvasGroup>();
    Tween fade = FadeTo(group, 0, 0.4).OnComplete(Note("done"));
    Frames(1);
    Destroy(group);
    // Five frames in all go past the fade's 0.4 s, so a surviving tween would have written "done"
    // by now.
    Frames(4);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(journal.empty());
}

}  // namespace
