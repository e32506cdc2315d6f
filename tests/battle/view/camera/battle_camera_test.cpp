/*
 * Checks that the battle scene is drawn through the shaking camera and that game events reach it.
 * SetUp builds the small world, makes it the current system cache and replaces the tuning's shake
 * lists with short curves of known peaks. A test then calls LoadBattleScene, which keeps the
 * scene's CameraShake, and compares the camera found in the scenes with the rest pose. Shakes are
 * set off by ActorDead messages or through EffectBattlePresentation, never on the shake component
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/game_play_scene.h"
#include "app/scene_manager.h"
#include "battle/view/camera/battle_camera.h"
#include "battle/view/camera/camera_shake.h"
#include "battle/view/hud/hud_fixture.h"
#include "battle/view/presentation/effect_battle_presentation.h"
#include "data/battle_records/tuning/game_logic_info.h"
#include "platform/render/world_view_camera.h"
#include "ui/popup/ui_main_camera.h"

namespace {

using QARVO::Play::View::BattleCamera;
using QARVO::Play::View::CameraShake;

// Rises from 0 to the peak at 0.125 s and is back at 0 by 0.25 s, so a shake of these curves ends
// where it began.
platform::AnimationCurve WiringCurve(float peak) {
    platform::AnimationCurve curve;
    curve.keys = {{0, 0, 0, 0}, {0.125f, peak, 0, 0}, {0.25f, 0, 0, 0}};
    return curve;
}

// The battle scene as the game builds it, over a small battle world, with shake lists of the test's own.
class BattleCameraTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Build();
        QARVO::Play::GSystem::SystemCache::SetInstance(world.get());
        ::GameLogicInfo& tuning = *StaticInfo::Instance().GameLogicInfo;
        // The three curves drive x, y and the turn in degrees, so a kill shake peaks at 0.2, -0.1
        // and 3 degrees.
        tuning.CurveShakeInfos = {CurveShakeInfo{WiringCurve(0.2f), WiringCurve(-0.1f), WiringCurve(3)}};
        // The boss entry moves x alone; the two empty curves add nothing to y or the turn.
        tuning.BossCurveShakeInfos = {CurveShakeInfo{WiringCurve(0.5f), {}, {}}};
    }

    // Kept out of SetUp so that a test can place its own objects before the scene loads. It sets
    // camera, which is null until then.
    void LoadBattleScene() {
        platform::SceneManager& scenes = platform::GameLoop::Current().GetSceneManager();
        RegisterGamePlayScene(scenes);
        ASSERT_TRUE(scenes.LoadScene(SceneManager::kPlayGameScene));
        // The load needs frames to take effect before the scene's objects can be searched.
        Frame(2);
        camera = scenes.FindFirst<CameraShake>();
        ASSERT_NE(camera, nullptr);
    }
    static platform::WorldCamera View() { return platform::FindWorldCamera(platform::GameLoop::Current().GetSceneManager()); }
    // Exact comparison with 0 is intended: a finished shake must restore the rest pose, not come
    // close to it.
    static bool AtRest(const platform::WorldCamera& view) { return view.center.x == 0 && view.center.y == 0 && view.degrees == 0; }
    // Sends a bare ActorDead message for each kill. The parameter names no actor, so listeners
    // count the message without any monster being spawned.
    static void KillMonsters(int count) {
        for (int i = 0; i < count; ++i) {
            auto dead = std::make_shared<QARVO::EventDisp::OnActorDeadParam>();
            QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::ActorDead, dead);
        }
    }

    CameraShake* camera = nullptr;
};

TEST_F(BattleCameraTest, TheWorldIsDrawnThroughTheBattleCameraWhichRestsAtTheOrigin) {
    LoadBattleScene();
    const platform::WorldCamera view = View();
    EXPECT_TRUE(AtRest(view));
    EXPECT_FLOAT_EQ(view.pixelsPerUnit, 100) << "the view the fixed camera gave";
    EXPECT_EQ(BattleCamera::FindShake(), camera);
}

TEST_F(BattleCameraTest, AKillStreakShakesTheWindowCameraWhichThenReturnsToRest) {
    LoadBattleScene();
    // The streak counts kills across calls: nine leave the view still, and the single one sent
    // below makes ten and starts the shake.
    KillMonsters(9);
    Frame(3);
    EXPECT_TRUE(AtRest(View())) << "short of a super kill nothing shakes";
    KillMonsters(1);
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        Frame();
        const platform::WorldCamera view = View();
        // Both limits must be passed in the same frame. They lie well under the peaks of 0.2 and 3
        // degrees, so no frame has to hit a peak.
        moved = moved || (std::abs(view.center.x) > 0.05f && std::abs(view.degrees) > 0.5f);
    }
    EXPECT_TRUE(moved) << "the view moved and turned";
    Frame(10);
    EXPECT_TRUE(AtRest(View()));
    EXPECT_EQ(camera->Running(), 0u);
}

TEST_F(BattleCameraTest, BossMomentsReachTheCameraThroughTheBattlePresentation) {
    LoadBattleScene();
    QARVO::Play::View::EffectBattlePresentation presentation;
    presentation.BossShake(-1, false);
    EXPECT_EQ(camera->Running(), 0u) << "a trigger without an index does not shake";
    presentation.BossShake(-1, true);
    EXPECT_EQ(camera->Running(), 1u) << "the boss spawn does";
    Frame(8);
    // 0.1 is a fifth of the boss curve's peak of 0.5, so a sample near the peak passes without an
    // exact value.
    EXPECT_GT(View().center.x, 0.1f);
}

TEST_F(BattleCameraTest, TheUiCameraHoldsTheBattleCamerasShakes) {
    // The UI camera has to exist before the battle scene loads, because the test expects the
    // battle camera to have registered its shake with it.
    platform::SceneObject& holder = platform::SceneObject::Create("UIMainCamera");
    holder.AddComponent<platform::Camera>();
    auto& uiCamera = holder.AddComponent<UI::UIMainCamera>();
    LoadBattleScene();
    ASSERT_EQ(UI::UIMainCamera::Instance(), &uiCamera);
    EXPECT_EQ(uiCamera.CameraShake(), camera);
    EXPECT_EQ(BattleCamera::FindShake(), camera);
    // The test made this object itself, so it destroys it, and one more frame lets the destruction
    // go through.
    platform::Destroy(holder);
    Frame();
}

}  // namespace
