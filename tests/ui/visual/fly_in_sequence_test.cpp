/*
 * Checks the motion that brings a rect from an origin back to its own place and then fades a group
 * in. The fixture builds the three objects with simple numbers, and the tests step frames and
 * compare position, size, scale and alpha with values worked out by hand. The same sequence handle
 * is passed to each fly-in, which lets a new one end the one before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/tween/tween_fixture.h"
#include "ui/visual/fly_in_sequence.h"

namespace {

class FlyInSequence : public tween_test::TweenTest {
protected:
    // Also called by hand between cases, so it must set again whatever a fly-in changes.
    void SetUp() override {
        origin.SetWorldPosition({100, 0});
        origin.SetSizeDelta({50, 50});
        origin.Owner().GetTransform().SetLocalScale({2, 2, 1});
        rect.SetWorldPosition({0, 0});
        rect.SetSizeDelta({100, 100});
        group.SetAlpha(0);
    }

    platform::RectTransform& origin = platform::SceneObject::Create("origin").AddComponent<platform::RectTransform>();
    platform::RectTransform& rect = platform::SceneObject::Create("slot").AddComponent<platform::RectTransform>();
    platform::CanvasGroup& group = platform::SceneObject::Create("page").AddComponent<platform::CanvasGroup>();
    platform::Sequence flyIn;
};

TEST_F(FlyInSequence, TheRectFliesHomeFromTheOriginAtItsScaleAndSizeIfAskedThenTheGroupFadesIn) {
    struct Case {
        UI::FlyInSize size;
        platform::Vector2 halfwaySize;
    };
    // Own keeps the size at 100 throughout; FromOrigin starts at 50, so halfway it is 75.
    const std::vector<Case> cases = {{UI::FlyInSize::Own, {100, 100}}, {UI::FlyInSize::FromOrigin, {75, 75}}};
    for (const Case& c : cases) {
        SetUp();
        UI::PlayFlyIn(flyIn, &rect, &origin, c.size, 0.2f, &group, 0.2f);
        EXPECT_EQ(rect.WorldPosition(), (platform::Vector2{100, 0}));
        // One frame is half of the 0.2 s flight: the position goes from 100 to 50 and the scale
        // from 2 to 1.5. The group waits until the flight is over.
        Frames(1);
        EXPECT_EQ(rect.WorldPosition(), (platform::Vector2{50, 0}));
        EXPECT_EQ(rect.SizeDelta(), c.halfwaySize);
        EXPECT_FLOAT_EQ(rect.Owner().GetTransform().LocalScale().x, 1.5f);
        EXPECT_FLOAT_EQ(group.Alpha(), 0);
        Frames(3);
        EXPECT_EQ(rect.WorldPosition(), (platform::Vector2{0, 0}));
        EXPECT_EQ(rect.SizeDelta(), (platform::Vector2{100, 100}));
        EXPECT_FLOAT_EQ(group.Alpha(), 1);
    }
}

TEST_F(FlyInSequence, ANewFlyInEndsTheOneUnderWaySoTheRectStartsFromItsOwnPlace) {
    UI::PlayFlyIn(flyIn, &rect, &origin, UI::FlyInSize::FromOrigin, 0.2f, &group, 0.2f);
    Frames(1);
    origin.SetWorldPosition({0, 80});
    // The rect is now midway, at (50, 0) and size 75. The first flight must be finished before its
    // home is read, or the rect would settle there.
    UI::PlayFlyIn(flyIn, &rect, &origin, UI::FlyInSize::FromOrigin, 0.2f, nullptr, 0.2f);
    Frames(1);
    EXPECT_EQ(rect.WorldPosition(), (platform::Vector2{0, 40}));
    // This fly-in has no group, so full alpha shows that the first one was completed and not just
    // stopped.
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    Frames(1);
    EXPECT_EQ(rect.WorldPosition(), (platform::Vector2{0, 0}));
    EXPECT_EQ(rect.SizeDelta(), (platform::Vector2{100, 100}));
}

}  // namespace
