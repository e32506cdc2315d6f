/*
 * Checks which shake CameraShake starts for a kill, a skill or a boss, and which clock it runs on.
 * SetUp loads the records, gives each of the three tuning lists a single entry of a different
 * length, and adds the component to a camera placed at z -10. The tests start a shake, advance the
 * current game loop and read Running and the camera's local position. An index of -1 asks for a
 * shake without naming an entry.
 */
#include <gtest/gtest.h>

#include "battle/core/play_time/play_time_info.h"
#include "battle/support/battle_records_fixture.h"
#include "battle/view/camera/camera_shake.h"
#include "data/battle_records/tuning/game_logic_info.h"
#include "data/store/static_info.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using QARVO::Play::View::CameraShake;

// The last key is 0.1 rather than 0, so a camera found at x 0 afterwards was put back to rest and
// did not merely follow the curve there.
platform::AnimationCurve ShakeCurveEndingAt(float end) {
    platform::AnimationCurve curve;
    curve.keys = {{0, 0, 0, 0}, {end / 2, 0.3f, 0, 0}, {end, 0.1f, 0, 0}};
    return curve;
}

CurveShakeInfo ShakeEndingAt(float end) { return CurveShakeInfo{ShakeCurveEndingAt(end), ShakeCurveEndingAt(end), ShakeCurveEndingAt(end)}; }

// The battle camera's shakes over the lists of the tuning asset.
class CameraShakeTest : public BattleRecordsTest {
protected:
    void SetUp() override {
        BattleRecordsTest::SetUp();
        Load();
        ::GameLogicInfo& tuning = *StaticInfo::Instance().GameLogicInfo;
        // Kill, skill and boss shakes last 0.25, 1 and 0.5 s, so the time a shake survives tells
        // which list it came from.
        tuning.CurveShakeInfos = {ShakeEndingAt(0.25f)};
        tuning.SkillShakeInfos = {ShakeEndingAt(1.0f)};
        tuning.BossCurveShakeInfos = {ShakeEndingAt(0.5f)};
        platform::SceneObject& camera = platform::SceneObject::Create("camera");
        // The position is set before the component is added, so that z -10 is the pose the camera
        // rests in.
        camera.GetTransform().SetLocalPosition({0, 0, -10});
        shake = &camera.AddComponent<CameraShake>();
    }
    // The cast truncates, so pass multiples of 1/64 s: 0.1875 s is exactly 12 frames.
    static void Seconds(double seconds) { platform::GameLoop::Current().RunFrames(static_cast<int>(seconds * 64), 1.0 / 64); }

    CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, ABossTriggerWithoutAnIndexDoesNotShakeButTheBossSpawnDoes) {
    shake->BossShake(-1, false);
    EXPECT_EQ(shake->Running(), 0u);
    shake->BossShake(-1, true);
    EXPECT_EQ(shake->Running(), 1u);
}

TEST_F(CameraShakeTest, AKillShakeReplacesARunningSkillShakeAndTheCameraReturnsToRest) {
    shake->SkillShake(-1);
    // Halfway through the 1 s skill shake, so it is still running when the kill shake starts.
    Seconds(0.5);
    shake->Shake(-1);
    EXPECT_EQ(shake->Running(), 1u);
    // No frame has run since the kill shake began, so x 0 shows that replacing a shake puts the
    // camera back at once.
    EXPECT_FLOAT_EQ(shake->GetTransform().LocalPosition().x, 0);
    // 0.5 s is past the kill shake's 0.25 s, but would not have been past the end of a skill shake
    // left running from its start.
    Seconds(0.5);
    EXPECT_EQ(shake->Running(), 0u);
    EXPECT_FLOAT_EQ(shake->GetTransform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(shake->GetTransform().LocalPosition().z, -10);
}

TEST_F(CameraShakeTest, ABossTriggerWithAnIndexShakesWithThatEntry) {
    shake->BossShake(0, false);
    EXPECT_EQ(shake->Running(), 1u);
    // The list has one entry, so index 5 is out of range. The call neither starts a shake nor
    // stops the one from the line above, even with the spawn flag set.
    shake->BossShake(5, true);
    EXPECT_EQ(shake->Running(), 1u) << "an index past the list leaves the running shake alone";
}

TEST_F(CameraShakeTest, TheEngineTimeScaleStretchesAShakeButThePlaySpeedDoesNot) {
    struct Case {
        float engineScale;
        float playSpeed;
        double seconds;
        size_t running;
    };
    // The kill shake lasts 0.25 s of engine time.
    const Case cases[] = {
        {1, 1, 0.375, 0},
        {1, 2, 0.375, 0},
        {1, 2, 0.1875, 1},
        {0.5f, 1, 0.375, 1},  // the slow motion of an ultimate
        {0.5f, 1, 0.5625, 0},
    };
    // A case's engine time is its seconds times engineScale. At scale 0.5, 0.375 s count as 0.1875
    // s, under 0.25, so the shake still runs; 0.5625 s count as 0.28125 s and it is over. A play
    // speed of 2 changes neither.
    for (const Case& c : cases) {
        platform::GameLoop::Current().GetClock().SetTimeScale(c.engineScale);
        PlayTimeInfo::SetTimeSace(c.playSpeed);
        shake->Shake(-1);
        Seconds(c.seconds);
        EXPECT_EQ(shake->Running(), c.running) << c.engineScale << " " << c.playSpeed << " " << c.seconds;
        // Ends a shake that a case left running, so the next case counts its own alone.
        shake->Controller().StopAll();
    }
    // Both scales outlive the loop's cases and are put back to 1 for whatever runs next.
    platform::GameLoop::Current().GetClock().SetTimeScale(1);
    PlayTimeInfo::SetTimeSace(1);
}

}  // namespace
