/*
 * Checks curve-driven shakes at two levels: a single CurveShakeInstance advanced by hand, and the
 * CameraShake component driven by the game loop with lists from the tuning records. The curves are
 * built by EndingAt, so a shake's length is known in advance and a test can stop before or after
 * its end.
 */
#include <gtest/gtest.h>

#include "battle/abilities/records/tuning/game_logic_info.h"
#include "battle/support/battle_records_fixture.h"
#include "battle/view/camera/curve_shake.h"
#include "data/store/static_info.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using QARVO::Play::View::CurveShakeInstance;

platform::AnimationCurve EndingAt(float end) {
    platform::AnimationCurve curve;
    // The last key holds 0.1 rather than 0, so a shake that shows its end values can be told from
    // one that has gone back to no offset.
    curve.keys = {{0, 0, 0, 0}, {end / 2, 0.3f, 0, 0}, {end, 0.1f, 0, 0}};
    return curve;
}

TEST(CurveShakeTest, AShakeLastsAsLongAsItsLongestCurveAndShowsItsEndValuesOnce) {
    CurveShakeInstance shake(EndingAt(0.6f), EndingAt(0.8f), EndingAt(0.5f));
    EXPECT_FLOAT_EQ(shake.EndTime(), 0.8f);
    shake.UpdateShake(0.75f);
    EXPECT_FALSE(shake.Inactive());
    // The two steps add up to 1.0 s, past the longest curve's 0.8 s. The shake turns inactive on
    // this update, yet the update still returns the final key's value.
    const auto [position, rotation] = shake.UpdateShake(0.25f);
    EXPECT_TRUE(shake.Inactive());
    EXPECT_FLOAT_EQ(position.y, 0.1f);
    EXPECT_FLOAT_EQ(rotation.z, 0.1f);
}

TEST(CurveShakeTest, CurvesOfOneKeyEndOnTheFirstUpdate) {
    platform::AnimationCurve single;
    single.keys = {{0, 0.2f, 0, 0}};
    CurveShakeInstance shake(single, single, platform::AnimationCurve{});
    EXPECT_FLOAT_EQ(shake.EndTime(), 0);
    shake.UpdateShake(1.0f / 60);
    EXPECT_TRUE(shake.Inactive());
}

}  // namespace

namespace {

using QARVO::Play::View::CameraShake;

CurveShakeInfo ShakeEndingAt(float end) { return CurveShakeInfo{EndingAt(end), EndingAt(end), EndingAt(end)}; }

// The battle camera's shakes over the lists of the tuning asset.
class CameraShakeTest : public BattleRecordsTest {
protected:
    void SetUp() override {
        BattleRecordsTest::SetUp();
        // The records have to be loaded before the tuning is changed, as the lists are written
        // into the loaded GameLogicInfo.
        Load();
        ::GameLogicInfo& tuning = *StaticInfo::Instance().GameLogicInfo;
        tuning.CurveShakeInfos = {ShakeEndingAt(0.25f)};
        tuning.SkillShakeInfos = {ShakeEndingAt(1.0f)};
        tuning.BossCurveShakeInfos = {ShakeEndingAt(0.5f)};
        platform::SceneObject& camera = platform::SceneObject::Create("camera");
        // A rest position away from the origin shows whether the camera returns to where it stood
        // or is merely set to zero.
        camera.GetTransform().SetLocalPosition({0, 0, -10});
        shake = &camera.AddComponent<CameraShake>();
    }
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
    Seconds(0.5);
    shake->Shake(-1);
    // Of the three lengths in the tuning only 1.0 s outlasts the half second run so far. One
    // running shake, not two, shows the replacement, and x is back at 0 at once because the old
    // offset does not carry over.
    EXPECT_EQ(shake->Running(), 1u);
    EXPECT_FLOAT_EQ(shake->GetTransform().LocalPosition().x, 0);
    Seconds(0.5);
    EXPECT_EQ(shake->Running(), 0u);
    EXPECT_FLOAT_EQ(shake->GetTransform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(shake->GetTransform().LocalPosition().z, -10);
}

}  // namespace
