/*
 * Checks a shake driven by three curves, first alone and then under a controller. The plain tests
 * feed UpdateShake time steps by hand and read the state and the returned offsets. The clock
 * fixture runs the game loop one frame at a time, passes its delta to ShakeController::Update and
 * compares the camera's pose with the curves at chosen frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/view/camera/curve_shake_instance.h"
#include "battle/view/camera/shake_controller.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using QARVO::Play::View::CurveShakeInstance;
using QARVO::Play::View::ShakeController;
using QARVO::Play::View::ShakeState;

// Peaks at 0.3 halfway and stops at 0.1, so an end value can be told from both the start and the
// peak.
platform::AnimationCurve EndingAt(float end) {
    platform::AnimationCurve curve;
    curve.keys = {{0, 0, 0, 0}, {end / 2, 0.3f, 0, 0}, {end, 0.1f, 0, 0}};
    return curve;
}

TEST(CurveShakeTest, AShakeLastsAsLongAsItsLongestCurveAndShowsItsEndValuesOnce) {
    // The curves drive x, y and the turn. They end at 0.6, 0.8 and 0.5 s, so y sets the length
    // although it is neither first nor last.
    CurveShakeInstance shake(EndingAt(0.6f), EndingAt(0.8f), EndingAt(0.5f));
    EXPECT_FLOAT_EQ(shake.EndTime(), 0.8f);
    shake.UpdateShake(0.75f);
    EXPECT_EQ(shake.CurrentState(), ShakeState::FadingIn) << "a curve shake stays fading in until its end";
    // 0.75 and 0.25 s make 1 s, past the end at 0.8 s. This update turns the shake inactive and
    // still returns the curves' last values, 0.1.
    const auto [position, rotation] = shake.UpdateShake(0.25f);
    EXPECT_EQ(shake.CurrentState(), ShakeState::Inactive);
    EXPECT_FLOAT_EQ(position.y, 0.1f);
    EXPECT_FLOAT_EQ(rotation.z, 0.1f);
}

TEST(CurveShakeTest, CurvesOfOneKeyEndOnTheFirstUpdate) {
    platform::AnimationCurve single;
    // A single key at time 0 gives a length of 0, so any positive step is already past the end.
    single.keys = {{0, 0.2f, 0, 0}};
    CurveShakeInstance shake(single, single, platform::AnimationCurve{});
    EXPECT_FLOAT_EQ(shake.EndTime(), 0);
    shake.UpdateShake(1.0f / 60);
    EXPECT_EQ(shake.CurrentState(), ShakeState::Inactive);
}

TEST(CurveShakeTest, ResetPlaysItAgainFromTheStart) {
    CurveShakeInstance shake(EndingAt(0.5f), {}, {});
    // One step of 1 s passes the 0.5 s end and leaves the shake inactive, which is the state Reset
    // has to undo.
    shake.UpdateShake(1);
    ASSERT_EQ(shake.CurrentState(), ShakeState::Inactive);
    shake.Reset();
    EXPECT_EQ(shake.CurrentState(), ShakeState::FadingIn);
    EXPECT_TRUE(shake.DeleteOnInactive());
    // 0.25 s into the 0.5 s curve is its peak, 0.3. Had Reset kept the elapsed second, the curve
    // would be past its end and give 0.1.
    EXPECT_FLOAT_EQ(shake.UpdateShake(0.25f).first.x, 0.3f);
}

// An empty component, needed because ShakeController is built on a component of a scene object.
class CurveClockHost : public platform::Component {};

// A camera under a controller, on a virtual clock of 64 frames a second.
class CurveShakeClockTest : public ::testing::Test {
protected:
    CurveShakeClockTest() : host(platform::SceneObject::Create("camera")) {
        host.GetTransform().SetLocalPosition({0, 0, -10});
        controller = std::make_unique<ShakeController>(host.AddComponent<CurveClockHost>(),
                                                       QARVO::Utill::RandomLib::FixedSeedRandom(5));
        // The rest pose given here is added to the shake's offsets, which is why z stays at -10 in
        // the samples.
        controller->SetTarget(&host.GetTransform(), {0, 0, -10}, {});
    }
    // The loop advances the clock and the controller is then updated by hand with the same delta,
    // one frame at a time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.RunFrames(1, 1.0 / 64);
            controller->Update(loop.GetClock().DeltaTime());
        }
    }

    // Declared first, so the loop exists before the camera object is created and is destroyed
    // after the controller that points at it.
    platform::GameLoop loop;
    platform::SceneObject& host;
    std::unique_ptr<ShakeController> controller;
};

TEST_F(CurveShakeClockTest, TheCameraFollowsTheCurvesFrameByFrameAndComesBackToRest) {
    // Flat keys at 0, 0.5 and 1 s: a smooth rise to the peak and back.
    platform::AnimationCurve rise;
    rise.keys = {{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
    platform::AnimationCurve turn;
    turn.keys = {{0, 0, 0, 0}, {0.5f, -4, 0, 0}, {1, 0, 0, 0}};
    // The empty second curve leaves y without movement, so the samples can require y to be exactly
    // 0.
    controller->StartShake(rise, {}, turn);
    struct Sample {
        int frame;
        float x;
        float degrees;
        size_t running;
    };
    const Sample samples[] = {
        {16, 0.5f, -2, 1},  // a quarter second in: halfway up
        {32, 1, -4, 1},     // the peak
        {48, 0.5f, -2, 1},
        {64, 0, 0, 1},      // at its end time
        {65, 0, 0, 1},      // past it: inactive, its end values still show
        {66, 0, 0, 0},      // then it is gone
    };
    int frame = 0;
    for (const Sample& sample : samples) {
        // Sample frames are counted from the start of the shake, so just the difference is run: 16
        // frames between the first samples and a single one from 64 to 65.
        Frames(sample.frame - frame);
        frame = sample.frame;
        const platform::Transform& camera = host.GetTransform();
        EXPECT_NEAR(camera.LocalPosition().x, sample.x, 1e-4f) << "frame " << frame;
        EXPECT_FLOAT_EQ(camera.LocalPosition().y, 0) << "frame " << frame;
        EXPECT_FLOAT_EQ(camera.LocalPosition().z, -10) << "frame " << frame;
        EXPECT_NEAR(camera.LocalRotation(), sample.degrees, 1e-3f) << "frame " << frame;
        EXPECT_EQ(controller->RunningCount(), sample.running) << "frame " << frame;
    }
}

}  // namespace
