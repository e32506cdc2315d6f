/*
 * Sets up and clears the shell's shared state around a test and supplies the steps that tests
 * build on. The constructor resets the statics, installs the asset service, registers the scenes
 * and plugs in the recording presentation; the helpers then start routines on the game manager and
 * run frames until their effect shows.
 */
#include "shell_fixture.h"

#include "app/game_play_scene.h"
#include "app/scene_manager.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/world/system_cache.h"
#include "foundation/asset/asset_manager.h"
#include "support/temporary_folder.h"
#include "support/wait_until.h"

namespace shell_test {
namespace {

// An empty component that gives the installer object something to start a routine on.
class Host : public platform::Component {};

// Scene loads go through the asset service, which only needs to be installed for them; its start-up
// load of an empty content folder fails, which they do not mind.
void InstallAssetService() {
    // An installed service is kept for later fixtures in the process. The content folder is static
    // so that it lasts as long as the store that uses its path.
    if (QARVO::Asset::AssetManager::Service()) return;
    static test_support::TemporaryFolder content;
    auto store = std::make_shared<platform::AssetStore>(content.Path());
    platform::SceneObject::Create("installer").AddComponent<Host>().StartRoutine(
        QARVO::Asset::AssetManager::InitService(std::make_shared<QARVO::Asset::AddressableAssetService>(store)));
}

// Runs before and after a test, because statics outlive the fixture and would carry a stopped
// clock or an old world into the next one.
void ResetShellStatics() {
    AbstractSceneContext::IsLoading = false;
    PlayTimeInfo::StopTime = false;
    PlayTimeInfo::TimeScale = 1;
    PlayTimeInfo::PrevTimeScale = 1;
    QARVO::Play::GSystem::SystemCache::SetInstance(nullptr);
}

}  // namespace

const QARVO::EventDisp::EventHandlerList& LoadingCompleteCounter::Handlers() const {
    static const QARVO::EventDisp::EventHandlerList handlers = QARVO::EventDisp::EventHandlerList().On(
        QARVO::EventDisp::EventDpType::LoadingComplete, &LoadingCompleteCounter::OnLoadingComplete);
    return handlers;
}

ShellFixture::ShellFixture(bool withBattleScene) {
    ResetShellStatics();
    InstallAssetService();
    loop.GetSceneManager().RegisterScene(SceneManager::kLobbyScene, [](platform::SceneManager&) {});
    if (withBattleScene) RegisterGamePlayScene(loop.GetSceneManager());
    // The recorder holds a reference to the fixture's own vector, so it must not be called once
    // the fixture is gone.
    Battle()->SetPresentation(std::make_unique<RecordingPresentation>(presentationCalls));
}

ShellFixture::~ShellFixture() { ResetShellStatics(); }

testing::AssertionResult ShellFixture::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    return test_support::WaitUntil(condition, what, [this] { loop.RunFrames(1, kFrame); });
}

// A failed ASSERT returns from this helper alone; the calling test carries on.
void ShellFixture::EnterLobby() {
    Start(Manager().EnterContext(GameContextType::Lobby));
    ASSERT_TRUE(WaitUntil([&] { return Manager().CurrentSceneContext() && !AbstractSceneContext::IsLoading && !Manager().CurrentLoadingContext(); },
                          "the lobby's scene context with its loading finished"));
}

// Returns as soon as the world exists, when the loading page may still be up and play time
// stopped.
void ShellFixture::EnterBattle(uint32_t seed) {
    QARVO::Play::GamePlayData request;
    request.GameMode = GameModeType::Play;
    request.MapDetailId = "Stage_1";
    request.RandomSeed = seed;
    Start(Manager().LoadInGameSceneContext(request, false));
    ASSERT_TRUE(WaitUntil([&] { return QARVO::Play::GSystem::SystemCache::Available(); }, "the battle world"));
}

QARVO::Play::GamePlaySceneContext* ShellFixture::Battle() const {
    return &GameManager::Instance().GamePlayContext();
}

}  // namespace shell_test
