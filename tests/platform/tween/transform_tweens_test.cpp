/*
 * Runs the scale, move and shake tweens on a real scene object and compares its transform with
 * hand-worked values after a number of frames. The object comes from the fixture below and the
 * loop that drives it from the base fixture; the last test samples a shake path directly, without
 * the loop.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/transform_tweens.h"
#include "tests/platform/tween/tween_fixture.h"

using namespace platform;
using namespace tween_test;

namespace {

class TransformTweens : public TweenTest {
protected:
    // The base class builds its loop before these members, and transform is taken from object, so
    // it must stay declared after it.
    SceneObject& object = SceneObject::Create("object");
    Transform& transform = object.GetTransform();
};

TEST_F(TransformTweens, ScaleFromShowsTheStartAtOnceAndEndsAtTheScaleItHad) {
    transform.SetLocalScale({2, 2, 1});
    ScaleFrom(object, 0, 0.2);
    EXPECT_EQ(transform.LocalScale(), (Vector3{0, 0, 0}));
    Frames(1);
    EXPECT_EQ(transform.LocalScale(), (Vector3{1, 1, 0.5f}));
    Frames(1);
    EXPECT_EQ(transform.LocalScale(), (Vector3{2, 2, 1}));
}

TEST_F(TransformTweens, APopInWithOutBackOvershootsThenSettles) {
    transform.SetLocalScale({0, 0, 0});
    Tween pop = ScaleTo(object, 1, 1).SetEase(Ease::OutBack);
    // Progress is 0.6 here, where OutBack is already above its end value; the four frames left
    // bring it to exactly 1.
    Frames(6);
    EXPECT_GT(transform.LocalScale().x, 1);
    Frames(4);
    EXPECT_EQ(transform.LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_TRUE(pop.IsComplete());
}

TEST_F(TransformTweens, MovesInWorldOrLocalSpace) {
    SceneObject& child = object.CreateChild("child");
    transform.SetLocalPosition({100, 0, 0});
    MoveTo(child, {150, 50, 0}, 0.2);
    Frames(2);
    // The parent stands at x 100, so world x 150 is local x 50; the later local move to 0 ends at
    // world x 100.
    EXPECT_EQ(child.GetTransform().Position(), (Vector3{150, 50, 0}));
    EXPECT_EQ(child.GetTransform().LocalPosition(), (Vector3{50, 50, 0}));
    LocalMoveTo(child, {0, 0, 0}, 0.2);
    Frames(2);
    EXPECT_EQ(child.GetTransform().Position(), (Vector3{100, 0, 0}));
}

TEST_F(TransformTweens, AShakeStaysWithinItsStrengthMovesAndEndsWhereItBegan) {
    const Vector3 rest{10, 20, 3};
    transform.SetLocalPosition(rest);
    ShakePosition(object, 1, 5, 20, 90);
    float farthest = 0;
    // Nine of the ten frames, so that each check falls while the shake is still running; the
    // tenth, after the loop, must restore rest exactly.
    for (int frame = 0; frame < 9; ++frame) {
        loop.RunFrames(1, 0.1);
        const Vector3 offset = transform.LocalPosition() - rest;
        const float distance = std::hypot(offset.x, offset.y);
        EXPECT_LE(distance, 5 + 1e-4f);
        EXPECT_FLOAT_EQ(offset.z, 0);
        farthest = std::max(farthest, distance);
    }
    // Without this a shake that never moved would pass the bound above.
    EXPECT_GT(farthest, 0.5f);
    loop.RunFrames(1, 0.1);
    EXPECT_EQ(transform.LocalPosition(), rest);
}

TEST_F(TransformTweens, AFadingShakeShrinksTowardsItsEnd) {
    Random random(7);
    const ShakePath path(ShakePath::PointCount(1, 10), 8, 0, true, random);
    const auto reach = [&](float progress) { return std::hypot(path.At(progress).x, path.At(progress).y); };
    // The lengths fit 8 * (10 - k) / 9 at progress k / 10: k = 1 gives 8, k = 5 gives about 4.44
    // and k = 10 gives 0. Only the distance is checked, so the random directions do not matter.
    EXPECT_NEAR(reach(0.1f), 8, 1e-4f);
    EXPECT_NEAR(reach(0.5f), 8 * 5 / 9.0f, 1e-4f);
    EXPECT_FLOAT_EQ(reach(1), 0);
}

}  // namespace
