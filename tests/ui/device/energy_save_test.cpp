/*
 * Tests the idle energy saver through a real frame loop: a test enters a scene on the controller,
 * steps one-second frames through the UI driver, then reads back whether saving is on and which
 * target rate the loop holds. The controller is reached through a static Instance(), while the
 * loop, UI system and driver are built anew for each test. That is why the tests enter a scene
 * before they count seconds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/render/render_target.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_test_driver.h"
#include "ui/device/energy_save_controller.h"
#include "ui/device/user_config.h"

namespace {

// The controller in a headless loop with the UI's input, and no lock-screen template: saving then
// shows no lock screen, which these tests do not need.
class EnergySaveTest : public testing::Test {
protected:
    EnergySaveTest() {
        // SDL reads this variable when its video starts, so it is set before the render target is
        // created; the final 0 keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        PlayerPrefsManager::DeleteAll();
        target_ = platform::RenderTarget::CreateOffscreen();
        ui_ = std::make_unique<platform::UiSystem>(loop_, *target_);
        ui_->Attach();
        driver_ = std::make_unique<platform::UiTestDriver>(*ui_);
    }
    ~EnergySaveTest() override { PlayerPrefsManager::DeleteAll(); }

    EnergySaveController& Controller() { return EnergySaveController::Instance(); }
    // Whole seconds of idle frames, one frame a second.
    void Idle(int seconds) { driver_->AdvanceFrames(seconds, 1.0); }
    int Fps() { return loop_.TargetFrameRate(); }

    // Declaration order matters: the UI system is built on the loop and the target, the driver on
    // the UI system, and destruction in reverse takes the dependents down first.
    platform::GameLoop loop_;
    std::unique_ptr<platform::RenderTarget> target_;
    std::unique_ptr<platform::UiSystem> ui_;
    std::unique_ptr<platform::UiTestDriver> driver_;
};

// The limit is 300 seconds: 299 idle frames leave the rate at 30, the next one starts saving.
TEST_F(EnergySaveTest, FiveMinutesIdleInTheLobbyDropToFiveFramesAndAPressRestoresTheRate) {
    PlayerPrefsManager::Set<int32_t>(PlayerPrefsKey::TargetFrame, 30);
    Controller().EnterScene(GameContextType::Lobby);
    loop_.SetTargetFrameRate(30);
    Idle(299);
    EXPECT_FALSE(Controller().IsSaving());
    EXPECT_EQ(Fps(), 30);
    Idle(1);
    EXPECT_TRUE(Controller().IsSaving());
    EXPECT_EQ(Fps(), EnergySaveController::ENERGY_SAVE_FPS);

    driver_->Tap({540, 960});
    // The tap's own frame leaves SpendTime at 0, so the 299 frames after it stay one short of the
    // limit again.
    driver_->AdvanceFrames(1, 1.0);
    EXPECT_FALSE(Controller().IsSaving());
    EXPECT_EQ(Fps(), 30);
    EXPECT_EQ(Controller().SpendTime(), 0);
    Idle(299);
    EXPECT_FALSE(Controller().IsSaving()) << "the count starts again from the press";
}

TEST_F(EnergySaveTest, WithTheOptionOffTheLobbyNeverSavesUntilItIsTurnedOn) {
    UserConfig::SetEnergySaveOn(false);
    Controller().EnterScene(GameContextType::Lobby);
    Idle(600);
    EXPECT_FALSE(Controller().IsSaving());
    UserConfig::SetEnergySaveOn(true);
    Idle(300);
    EXPECT_TRUE(Controller().IsSaving());
}

// 900 seconds is three times the lobby's limit, so a battle that counted idle time at all would be
// caught.
TEST_F(EnergySaveTest, TheBattleNeverSavesAndEnteringItEndsSaving) {
    Controller().EnterScene(GameContextType::Lobby);
    Idle(300);
    ASSERT_TRUE(Controller().IsSaving());
    Controller().EnterScene(GameContextType::GamePlay);
    EXPECT_FALSE(Controller().IsSaving());
    EXPECT_EQ(Fps(), 60);
    Idle(900);
    EXPECT_FALSE(Controller().IsSaving());
}

TEST_F(EnergySaveTest, APauseRestoresTheRateAndTheFirstFrameAfterItDoesNotCount) {
    Controller().EnterScene(GameContextType::Lobby);
    Idle(300);
    ASSERT_TRUE(Controller().IsSaving());
    loop_.SetPaused(true);
    // Pausing ends saving at once, with no frame in between.
    EXPECT_FALSE(Controller().IsSaving());
    loop_.SetPaused(false);
    // Were this 100-second frame counted, the 299 after it would make 399 and saving would start
    // too early.
    driver_->AdvanceFrames(1, 100.0);
    EXPECT_EQ(Controller().SpendTime(), 0) << "the frame after resuming is skipped";
    Idle(299);
    EXPECT_FALSE(Controller().IsSaving());
    Idle(1);
    EXPECT_TRUE(Controller().IsSaving());
}

}  // namespace
