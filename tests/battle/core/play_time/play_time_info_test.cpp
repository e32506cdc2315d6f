/*
 * Runs the play-time clock inside a real game loop: a probe component records the deltas
 * PlayTimeInfo gives during a frame, while the tests change its static scale or stop flag between
 * frames. Slow motion is checked elsewhere, on the scale of the loop's own clock, which
 * PlayTimeInfo eases and resets.
 */
#include <gtest/gtest.h>

#include "battle/core/play_time/play_time_info.h"
#include "platform/scene/component.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

constexpr double kFrame = 0.05;

// Reads the play-time deltas where the battle reads them.
class DeltaProbe : public platform::Component {
public:
    // Starts at -1 so that a callback that did not run can't pass for the zero of a stopped clock.
    float frame = -1;
    float fixed = -1;

protected:
    void Update() override { frame = PlayTimeInfo::DeltaTime(); }
    void FixedUpdate() override { fixed = PlayTimeInfo::FixedDeltaTime(); }
};

class PlayTime : public testing::Test {
protected:
    PlayTime() { Reset(); }
    ~PlayTime() override { Reset(); }

    // The clock is static for the whole run; each test starts and ends it as a run does.
    static void Reset() {
        PlayTimeInfo::StopTime = false;
        PlayTimeInfo::TimeScale = 1;
        PlayTimeInfo::PrevTimeScale = 1;
    }

    float EngineScale() { return loop.GetClock().TimeScale(); }

    // Stays above probe: members are built in declaration order, so the loop exists when the
    // probe's object is created.
    platform::GameLoop loop;
    DeltaProbe& probe = platform::SceneObject::Create("probe").AddComponent<DeltaProbe>();
};

TEST_F(PlayTime, StoppedTimeGivesZeroDeltasWhateverTheScale) {
    PlayTimeInfo::SetTimeSace(2);
    loop.RunFrames(1, kFrame);
    EXPECT_FLOAT_EQ(probe.frame, 0.1F);
    EXPECT_FLOAT_EQ(probe.fixed, 0.04F);
    PlayTimeInfo::Stop();
    loop.RunFrames(1, kFrame);
    EXPECT_EQ(probe.frame, 0.0F);
    EXPECT_EQ(probe.fixed, 0.0F);
    PlayTimeInfo::Play();
    loop.RunFrames(1, kFrame);
    EXPECT_FLOAT_EQ(probe.frame, 0.1F);
}

TEST_F(PlayTime, TheScaleBeforeTheLastChangeIsTheOneRestored) {
    PlayTimeInfo::SetTimeSace(2);  // fever starts
    PlayTimeInfo::SetTimeSace(1);  // the speed button during fever
    // Only one earlier scale is kept: it is 1 after the first call and 2 after the second, so this
    // sets 2.
    PlayTimeInfo::SetTimeSace(PlayTimeInfo::PrevTimeScale);  // fever ends
    EXPECT_EQ(PlayTimeInfo::TimeScale, 2.0F);
}

TEST_F(PlayTime, SlowMotionEasesTheEngineScaleDownAndEndsAtOne) {
    loop.GetClock().SetTimeScale(0.5F);
    PlayTimeInfo::TweenTimeScale(0.1F, 0.8F);
    EXPECT_EQ(EngineScale(), 1.0F) << "it starts from 1 whatever the scale was";
    // Eight frames are 0.4 s of 0.8 s: 1 - 0.9 * sqrt(0.75) is about 0.22, where a straight line
    // would give 0.55.
    loop.RunFrames(8, kFrame);
    EXPECT_GT(EngineScale(), 0.1F);
    EXPECT_LT(EngineScale(), 0.4F) << "a circular ease-out is most of the way down at half time";
    loop.RunFrames(9, kFrame);
    EXPECT_EQ(EngineScale(), 1.0F);
}

TEST_F(PlayTime, TheFirstSlowMotionToEndSetsOneWhileALaterOneGoesOnWriting) {
    PlayTimeInfo::TweenTimeScale(0.3F, 0.2F);
    loop.RunFrames(2, kFrame);
    PlayTimeInfo::TweenTimeScale(0.1F, 0.8F);
    // Five frames, 0.25 s, outlast the first 0.2 s tween; the later one is then 0.15 s into its
    // 0.8 s.
    loop.RunFrames(3, kFrame);
    EXPECT_LT(EngineScale(), 1.0F) << "the later one writes after the first has ended";
    PlayTimeInfo::ResetEngineTimeScale();
    loop.RunFrames(2, kFrame);
    EXPECT_EQ(EngineScale(), 1.0F) << "leaving a battle ends the slow motion";
}

}  // namespace
