/*
 * Drives the game manager through whole scene switches on a headless loop: into the lobby, into a
 * battle, back again, and through a failed load. A test starts a switch routine, runs frames until
 * a condition holds, then reads the scene context, the loading context, the battle world and the
 * recorded presentation calls. The world, the loading flag and play time are static state that the
 * fixture resets around each test, so the order of waits and checks matters: a world can exist
 * while its loading page is still up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_play_manager.h"
#include "app/game_play_scene.h"
#include "app/lobby_scene_context.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/systems/game_system.h"
#include "battle/core/world/system_cache.h"
#include "battle/view/manager/effect_manager.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

using QARVO::Play::GSystem::ManualSystemGroup;
using QARVO::Play::GSystem::SystemCache;

// Dereferences the group unchecked, so wait for SystemCache::Available() before calling it.
ManualSystemGroup& World() { return *SystemCache::Group(); }

// Seeds a throwaway world to get the expected state, which spares the tests from hard-coding
// generator values. The comparison holds as long as the battle has drawn no random number since it
// was seeded.
uint32_t SeededState(uint32_t seed) {
    ManualSystemGroup world;
    world.SetRandom(seed);
    return world.CurrentRandomState();
}

TEST_F(ShellFixture, ATestEntersTheLobbyDirectlyAndItsLoadingPageFinishes) {
    // Registers itself on construction, so it has to exist before the loading whose completion it
    // counts.
    LoadingCompleteCounter completions;
    EXPECT_EQ(Manager().CurrentSceneContext(), nullptr);
    Start(Manager().EnterContext(GameContextType::Lobby));
    // No frame has run since Start, so the loading context has to be set in the routine's first
    // stretch.
    ASSERT_NE(Manager().CurrentLoadingContext(), nullptr);
    EXPECT_EQ(Manager().CurrentLoadingContext()->Type, LoadingType::EntryToLobby);
    // Asks for the lobby a second time and then runs frames until the loading is over. The
    // completion count of one below shows that both requests end in a single finished loading.
    EnterLobby();

    ASSERT_NE(Manager().CurrentSceneContext(), nullptr);
    EXPECT_EQ(Manager().CurrentSceneContext()->ContextType(), GameContextType::Lobby);
    EXPECT_TRUE(Manager().CurrentSceneContext()->FirstTimeLoading);
    EXPECT_EQ(loop.GetSceneManager().ActiveSceneName(), "Lobby");
    EXPECT_EQ(completions.count, 1);
}

TEST_F(ShellFixture, ABattleRequestBuildsTheWorldBehindTheLoadingPageWithPlayTimeStopped) {
    EnterLobby();
    Start(Manager().LoadInGameSceneContext({GameModeType::Play, "Stage_1", 20240304u}, false));
    EXPECT_TRUE(Manager().IsLeavingCurrentScene) << "the lobby's leave routine runs first";
    ASSERT_TRUE(WaitUntil([] { return SystemCache::Available(); }, "the battle world"));

    EXPECT_FALSE(Manager().IsLeavingCurrentScene);
    EXPECT_EQ(Manager().CurrentSceneContext(), Battle());
    EXPECT_EQ(loop.GetSceneManager().ActiveSceneName(), "GamePlay");
    EXPECT_EQ(World().Scene(), std::optional<std::string>("GamePlay"));
    EXPECT_EQ(World().CurrentRandomState(), SeededState(20240304u));
    // The world is built and may be updated, but play time stays stopped until the loading page
    // completes.
    EXPECT_TRUE(PlayTimeInfo::StopTime);
    EXPECT_TRUE(Battle()->UpdateGame);
    // Compares the whole list, so an extra call or the reverse order fails too.
    EXPECT_EQ(presentationCalls, (std::vector<std::string>{"prepare effects", "attach cameras"}));
    GamePlayManager* scene = GamePlayManager::Instance();
    ASSERT_NE(scene, nullptr);
    // The battle context and the game manager must point at the canvases of the scene just loaded,
    // not at the lobby's.
    EXPECT_EQ(Battle()->MainCanvas, scene->MainCanvas());
    EXPECT_EQ(Manager().PopupCanvas, scene->PopupCanvas());
    EXPECT_EQ(Manager().FullPopupCanvas, scene->FullPopupCanvas());
    EXPECT_EQ(Manager().SystemPopupCanvas, scene->SystemPopupCanvas());
    LoadingContext* loading = Manager().CurrentLoadingContext();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->Type, LoadingType::LobbyToInGame);
    EXPECT_EQ(loading->LoadingLocaleKey, "Data_Type_Loading_Finish") << "the stage's effects are preloaded at once, which ends the loading";
}

TEST_F(ShellFixture, FixedStepsRaiseTheTurnWithZeroDeltasWhilePlayTimeIsStopped) {
    EnterLobby();
    EnterBattle(7);
    // EnterBattle returns once the world exists, with the loading page possibly still up. Without
    // this wait, the page's completion could resume play time after the Stop below and spoil the
    // zero deltas.
    ASSERT_TRUE(WaitUntil([&] { return !PlayTimeInfo::StopTime; }, "play time to resume")) << "the loading page's completion resumes play time";
    PlayTimeInfo::Stop();
    const int32_t turns = World().TurnCount();
    // A frame of 0.02 s equals the fixed step, so 30 frames give exactly 30 turns; frames of
    // kFrame would not match one to one.
    loop.RunFrames(30, 0.02);
    EXPECT_EQ(World().TurnCount(), turns + 30) << "one fixed step a frame";
    EXPECT_EQ(World().FixedDeltaTime(), 0.0F);
    EXPECT_EQ(World().DeltaTime(), 0.0F);

    PlayTimeInfo::Play();
    // Three frames of 1/60 s cover 0.05 s, enough for two fixed steps of 0.02 s, so both deltas
    // are refreshed after play time resumes.
    loop.RunFrames(3, kFrame);
    EXPECT_FLOAT_EQ(World().FixedDeltaTime(), 0.02F);
    EXPECT_FLOAT_EQ(World().DeltaTime(), static_cast<float>(kFrame));
}

TEST_F(ShellFixture, ASwitchAskedForDuringALoadIsIgnoredAndTheFirstRequestStays) {
    EnterLobby();
    Start(Manager().LoadInGameSceneContext({GameModeType::Play, "Stage_1", 11u}, false));
    ASSERT_TRUE(WaitUntil([] { return AbstractSceneContext::IsLoading; }, "the battle's loading to start"));
    // Kept to compare identity: a later request that got through would put another loading context
    // in its place.
    LoadingContext* shown = Manager().CurrentLoadingContext();
    Start(Manager().LoadInGameSceneContext({GameModeType::Play, "Stage_2", 22u}, false));
    Start(Manager().LoadInGameToLobbySceneContext());
    Start(Manager().LoadSceneContext(GameContextType::Lobby, false));
    EXPECT_EQ(Manager().CurrentLoadingContext(), shown);
    ASSERT_TRUE(WaitUntil([] { return SystemCache::Available(); }, "the battle world"));
    // The requests differ in seed, so the state for 11 rather than 22 proves which one built the
    // world.
    EXPECT_EQ(World().CurrentRandomState(), SeededState(11u));
    EXPECT_EQ(Manager().CurrentSceneContext(), Battle());
}

TEST_F(ShellFixture, LeavingDropsTheWorldRestoresTheTimeScaleAndTheNextBattleStartsAtTurnZero) {
    EnterLobby();
    EnterBattle(7);
    // The pointer is good until the battle is left, so it is read before that point and not
    // afterwards.
    ManualSystemGroup* first = &World();
    loop.RunFrames(10, kFrame);
    // Makes sure the first world has counted turns; otherwise the low count in the second battle
    // would prove nothing.
    ASSERT_GT(first->TurnCount(), 0);
    // Slows both the loop's clock and play time, so that the scale of 1 checked after leaving must
    // come from a reset and not from an untouched default.
    loop.GetClock().SetTimeScale(0.1F);
    PlayTimeInfo::TweenTimeScale(0.1F, 0.8F);

    Battle()->CleanUpAndGoToLobby();
    ASSERT_TRUE(WaitUntil([&] { return !SystemCache::Available(); }, "the battle world to go"));
    EXPECT_EQ(SystemCache::Get<QARVO::Play::GSystem::GameSystem>(), nullptr);
    EXPECT_EQ(presentationCalls.back(), "stop music");
    EXPECT_EQ(Manager().PopupCanvas, nullptr) << "the battle scene's canvases are let go before the scene goes";
    EXPECT_EQ(Manager().SystemPopupCanvas, nullptr);
    // The world goes before the way back is complete, so the lobby is checked once both the
    // loading flag and the page are gone.
    ASSERT_TRUE(WaitUntil([&] { return !AbstractSceneContext::IsLoading && !Manager().CurrentLoadingContext(); },
                          "the loading back to the lobby to finish"));
    EXPECT_EQ(loop.GetClock().TimeScale(), 1.0F);
    EXPECT_EQ(Manager().CurrentSceneContext()->ContextType(), GameContextType::Lobby);
    EXPECT_FALSE(Manager().CurrentSceneContext()->FirstTimeLoading);
    EXPECT_EQ(loop.GetSceneManager().ActiveSceneName(), "Lobby");

    EnterBattle(8);
    // One turn is allowed because the wait looks between frames, and a fixed step may already have
    // run in the frame that made the world.
    EXPECT_LE(World().TurnCount(), 1) << "a new world counts its own turns";
    EXPECT_EQ(World().CurrentRandomState(), SeededState(8));
}

TEST_F(ShellFixture, AResultEndsTheGameAndOpensTheResultPopup) {
    EnterLobby();
    EnterBattle(7);
    // The checks follow without running a frame, so the result must be handled while the message
    // is being sent.
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::GameResult,
                                                              std::make_shared<QARVO::EventDisp::GameResultParam>());
    EXPECT_FALSE(Battle()->UpdateGame);
    EXPECT_EQ(presentationCalls.back(), "result popup");
    const int32_t turns = World().TurnCount();
    loop.RunFrames(10, kFrame);
    EXPECT_EQ(World().TurnCount(), turns) << "an ended game is not ticked";
}

// Leaves the battle scene unregistered, so a switch to GamePlay has nothing to load.
class ShellWithoutBattleScene : public ShellFixture {
protected:
    ShellWithoutBattleScene() : ShellFixture(false) {}
};

TEST_F(ShellWithoutBattleScene, ABattleSceneThatCannotLoadClearsTheLoadAndGoesBackToTheLobby) {
    EnterLobby();
    Start(Manager().LoadInGameSceneContext({GameModeType::Play, "Stage_1", 7u}, false));
    ASSERT_TRUE(WaitUntil([&] { return log.Contains("The switch to GamePlay failed: there is no scene for GamePlay"); },
                          "the failed switch's log line"));
    EXPECT_FALSE(AbstractSceneContext::IsLoading);
    EXPECT_FALSE(SystemCache::Available());
    // The lobby context alone is not enough: a battle asked for while a load is still running
    // would be ignored, and EnterBattle below would wait in vain.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return Manager().CurrentSceneContext()->ContextType() == GameContextType::Lobby && !AbstractSceneContext::IsLoading &&
                   !Manager().CurrentLoadingContext();
        },
        "the lobby again with no loading")) << "the way back runs behind a loading page of its own, which finishes";

    // With the scene now registered, the same manager must complete a battle switch, which shows
    // that the failure left no loading state behind.
    RegisterGamePlayScene(loop.GetSceneManager());
    EnterBattle(9);
    EXPECT_EQ(World().CurrentRandomState(), SeededState(9)) << "later switches still work";
}

}  // namespace
}  // namespace shell_test

namespace shell_test {
namespace {

using QARVO::Play::Effect::Controller::AudioEffectController;
using QARVO::Play::Manager::EffectManager;

TEST_F(ShellFixture, TheLobbyPlaysItsMusicAndLeavingItFadesTheMusicOut) {
    EnterLobby();
    EffectManager* effects = EffectManager::Existing();
    ASSERT_NE(effects, nullptr);
    // A serial of zero means that no music is current, as the check after leaving the lobby shows.
    const int32_t music = effects->BgmSerial();
    ASSERT_NE(music, 0);
    const AudioEffectController* audio = effects->GetController<AudioEffectController>(music);
    ASSERT_NE(audio, nullptr) << "the shipped lobby music";
    EXPECT_EQ(audio->EffectDataId, "Bgm_Lobby");
    EXPECT_TRUE(audio->IsPlaying);
    // The effects pointer is read again after this switch, so the test relies on the effect
    // manager outliving the lobby.
    EnterBattle(3);
    EXPECT_EQ(effects->BgmSerial(), 0) << "leaving the lobby fades its music out";
}

}  // namespace
}  // namespace shell_test
