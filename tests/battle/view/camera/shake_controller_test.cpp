/*
 * Checks how ShakeController adds up running shakes, drops finished ones and writes the result to
 * its target. FixedShake stands in for a real shake: it returns a constant offset, and the test
 * sets its state and reads its counters. The fixture hangs a camera under a rig, with a rest pose
 * that is not zero, so that offsets, rest pose and parent can be told apart in the results. Most
 * tests call Update by hand; the delayed start runs on the game loop instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/view/camera/shake_controller.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using QARVO::Play::View::IShakeInstance;
using QARVO::Play::View::ShakeController;
using QARVO::Play::View::ShakeOffset;
using QARVO::Play::View::ShakeState;

// A shake of fixed offsets whose state the test sets; counts its updates.
class FixedShake : public IShakeInstance {
public:
    FixedShake(platform::Vector3 position, float degrees) : offset{position, {0, 0, degrees}} {}
    ShakeState CurrentState() const override { return state; }
    bool DeleteOnInactive() const override { return deleteOnInactive; }
    // The state is left alone, so a started shake stays sustained until a test changes it, while
    // the counter shows that the controller made the call.
    void StartFadeIn(float /*time*/) override { ++fadeIns; }
    void StartFadeOut(float /*time*/) override {}
    // The step is ignored, so the same offset comes back whatever time a test passes to Update.
    ShakeOffset UpdateShake(float /*dt*/) override {
        ++updates;
        return offset;
    }

    ShakeOffset offset;
    ShakeState state = ShakeState::Sustained;
    bool deleteOnInactive = true;
    int fadeIns = 0;
    int updates = 0;
};

class ControllerHost : public platform::Component {};

class ShakeControllerTest : public ::testing::Test {
protected:
    // The members are built in declaration order: the loop before the scene objects, and the
    // controller last because it needs a component on the camera.
    ShakeControllerTest()
        : rig(platform::SceneObject::Create("rig")),
          camera(rig.CreateChild("camera")),
          controller(camera.AddComponent<ControllerHost>(), QARVO::Utill::RandomLib::FixedSeedRandom(1)) {
        camera.GetTransform().SetLocalPosition(rest);
        // The rest turn of 30 degrees comes from this call alone. The camera's own rotation is not
        // set, so a result of 30 must have been written by the controller.
        controller.SetTarget(&camera.GetTransform(), rest, {0, 0, 30});
    }
    // Returns a handle shared with the controller, so a test can change the state or read the
    // counters while the shake is running.
    std::shared_ptr<FixedShake> Start(platform::Vector3 position, float degrees) {
        auto shake = std::make_shared<FixedShake>(position, degrees);
        controller.StartShake(shake);
        return shake;
    }
    platform::Vector3 Local() const { return camera.GetTransform().LocalPosition(); }

    const platform::Vector3 rest{0, 1, -10};
    platform::GameLoop loop;
    platform::SceneObject& rig;
    platform::SceneObject& camera;
    ShakeController controller;
};

TEST_F(ShakeControllerTest, RunningShakesAddUpOnTheRestPose) {
    auto first = Start({1, 2, 0}, 5);
    auto second = Start({0.5f, 0, 0}, -1);
    EXPECT_EQ(first->fadeIns, 1) << "a start fades the instance in";
    controller.Update(0.1f);
    // Offsets are added to the rest position {0, 1, -10}: x is 1 + 0.5 = 1.5 and y is 1 + 2 = 3.
    // The turn is 30 + 5 - 1 = 34.
    EXPECT_EQ(Local(), (platform::Vector3{1.5f, 3, -10}));
    EXPECT_FLOAT_EQ(camera.GetTransform().LocalRotation(), 34);
}

TEST_F(ShakeControllerTest, InactiveShakesAreDroppedOrSkippedAsTheyAsk) {
    auto kept = Start({1, 0, 0}, 0);
    auto dropped = Start({2, 0, 0}, 0);
    // The order matters: live stands right after dropped, so removing that one moves live into the
    // place just handled, and a loop that stepped on regardless would miss it.
    auto live = Start({4, 0, 0}, 0);
    kept->state = ShakeState::Inactive;
    // An inactive shake that does not ask for deletion stays in the list but is neither updated
    // nor added to the pose.
    kept->deleteOnInactive = false;
    dropped->state = ShakeState::Inactive;
    controller.Update(0.1f);
    EXPECT_EQ(controller.RunningCount(), 2u);
    EXPECT_EQ(kept->updates, 0);
    EXPECT_EQ(dropped->updates, 0);
    EXPECT_EQ(live->updates, 1) << "the instance that moved into the dropped one's place is still updated";
    // Of the offsets 1, 2 and 4 only the live shake's 4 may arrive.
    EXPECT_FLOAT_EQ(Local().x, 4);
}

TEST_F(ShakeControllerTest, StopAllEmptiesTheListAndPutsTheCameraBackToRest) {
    Start({1, 2, 0}, 5);
    controller.Update(0.1f);
    controller.StopAll();
    EXPECT_EQ(controller.RunningCount(), 0u);
    EXPECT_EQ(Local(), rest);
    EXPECT_FLOAT_EQ(camera.GetTransform().LocalRotation(), 30);
    // A further update on the empty list must leave the camera at rest, which shows that no old
    // sum is kept.
    controller.Update(0.1f);
    EXPECT_EQ(Local(), rest);
}

TEST_F(ShakeControllerTest, OnWorldAxesTheSumMovesTheCameraInWorldSpaceFromItsParent) {
    rig.GetTransform().SetLocalPosition({5, 0, 0});
    // The rig's quarter turn tells the two modes apart: in local space the offset of 1 on x would
    // end up on world y, at (5, 1) instead of (6, 0).
    rig.GetTransform().SetLocalRotation(90);
    controller.WorldAxis = true;
    // This rest pose replaces the fixture's. No shake is running, so the sum is the rest pose
    // itself: x is 5 + 1 = 6 and the turn is 90 + 10 = 100.
    controller.SetTarget(&camera.GetTransform(), {1, 0, 0}, {0, 0, 10});
    controller.Update(0.1f);
    const platform::Vector3 world = camera.GetTransform().Position();
    EXPECT_NEAR(world.x, 6, 1e-5f) << "not turned by the parent";
    EXPECT_NEAR(world.y, 0, 1e-5f);
    EXPECT_NEAR(camera.GetTransform().Rotation(), 100, 1e-4f) << "turned on top of the parent";
}

TEST_F(ShakeControllerTest, SwitchedOffAxesAreLeftAlone) {
    controller.ShakeRotation = false;
    // -7 is neither the rest turn of 30 nor the shaken 35, so finding it afterwards proves that
    // the rotation was not written at all.
    camera.GetTransform().SetLocalRotation(-7);
    Start({1, 0, 0}, 5);
    controller.Update(0.1f);
    EXPECT_FLOAT_EQ(Local().x, 1);
    EXPECT_FLOAT_EQ(camera.GetTransform().LocalRotation(), -7);
    controller.ShakePosition = false;
    // The shake is still running in this second update, yet with both switches off the position
    // must stay as set here.
    camera.GetTransform().SetLocalPosition({9, 9, 9});
    controller.Update(0.1f);
    EXPECT_EQ(Local(), (platform::Vector3{9, 9, 9}));
}

TEST_F(ShakeControllerTest, WithoutATargetNothingStartsOrMoves) {
    // SetTarget is not called on this controller. A ready-made shake is then ignored, a noise
    // shake returns null, and Update and StopAll must cope with having nothing to move.
    ShakeController loose(camera.AddComponent<ControllerHost>(), QARVO::Utill::RandomLib::FixedSeedRandom(2));
    loose.StartShake(std::make_shared<FixedShake>(platform::Vector3{1, 0, 0}, 0));
    EXPECT_EQ(loose.StartShake(1, 0, 0, 1, 0, 1, {1, 1, 0}, {}), nullptr);
    loose.Update(0.1f);
    loose.StopAll();
    EXPECT_EQ(loose.RunningCount(), 0u);
    EXPECT_EQ(Local(), rest);
}

TEST_F(ShakeControllerTest, ADelayedStartJoinsAfterItsDelayEvenAcrossStopAll) {
    // The fifth argument is the delay: 0.5 s, or 32 frames of 1/64 s. Update is not called in this
    // test, so the wait runs on the game loop.
    controller.StartShake(0, 0, 0, 1, 0.5f, 1, {1, 1, 0}, {});
    loop.RunFrames(16, 1.0 / 64);
    EXPECT_EQ(controller.RunningCount(), 0u);
    controller.StopAll();
    // 16 and 24 frames make 40, or 0.625 s, which is past the delay even though StopAll came in
    // between.
    loop.RunFrames(24, 1.0 / 64);
    EXPECT_EQ(controller.RunningCount(), 1u) << "StopAll does not cancel a start still waiting";
}

TEST(ShakeControllerMathTest, MultiplyVectorsIsComponentWise) {
    // Worked by component: 1 * 4 = 4, -2 * 5 = -10 and 3 * 0 = 0.
    EXPECT_EQ(ShakeController::MultiplyVectors({1, -2, 3}, {4, 5, 0}), (platform::Vector3{4, -10, 0}));
}

}  // namespace
