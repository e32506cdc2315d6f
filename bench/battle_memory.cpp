// Resident size of the game after the first and after the last of ten battles played in one process,
// through the game as `qarvo` composes it: the entry, lobby and battle scenes over the shipped content,
// a fresh embedded store, and the UI over an offscreen target, drawn as the window draws it (every
// few frames, to keep the run short). Each battle starts from the lobby as the debug stage start does,
// plays with the player's automatic skills and double speed on, and goes back through the result
// popup's lobby button. What a battle leaves behind shows as growth from the first figure to the last.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/abstract_scene_context.h"
#include "bench/support/shipped_lobby.h"
#include "app/entry/entry_bootstrap.h"
#include "app/entry/starter.h"
#include "app/game_manager.h"
#include "app/popup/base_popup.h"
#include "app/services/service_manager.h"
#include "assembly/game_composition.h"
#include "battle/core/scene/game_play_data.h"
#include "battle/view/hud/ui_play_main_panel.h"
#include "battle/view/result/game_result_popup.h"
#include "cloud/commit_pipeline.h"
#include "cloud/store_provisioning.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "lobby/shell/loading/loading_page.h"
#include "lobby/shell/main/lobby_main.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/main_thread.h"
#include "platform/core/application_version.h"
#include "platform/docdb/document_store_factory.h"
#include "platform/render/render_target.h"
#include "platform/render/world_view.h"
#include "platform/render/world_view_camera.h"
#include "platform/scene/game_loop.h"
#include "platform/settings/installed_settings.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_system.h"
#include "player/my_info/my_info.h"

namespace {

using QARVO::Play::View::InGameResult::GameResultPopup;

constexpr const char* kStage = "Chapter_1";
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kFramesPerDraw = 10;
// Generous: on a crowded machine a battle can take many minutes of real time.
constexpr std::chrono::seconds kStepLimit{1800};

// Ten, or QARVO_BENCH_BATTLES (the suite's smoke run plays two).
int BattleCount() {
    const char* text = std::getenv("QARVO_BENCH_BATTLES");
    const int count = text ? std::atoi(text) : 0;
    return count >= 1 ? count : 10;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long total = 0;
    long resident = 0;
    statm >> total >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

GameResultPopup* ResultPopupWithButtons() {
    GameResultPopup* popup = platform::GameLoop::Current().GetSceneManager().FindFirst<GameResultPopup>();
    if (!popup || popup->IsPlaying() || !popup->ButtonGroup() || popup->ButtonGroup()->Alpha() < 1) return nullptr;
    return popup;
}

// The store the game makes ready on first use, and its write road.
bool OpenStore() {
    const platform::GameSettings settings = platform::InstalledGameSettings();
    auto client = std::make_shared<platform::DocDbClient>(platform::OpenDocumentStore(settings));
    QARVO::Model::DB::ServerVersion version;
    version.Version = std::string(platform::ApplicationVersion());
    auto provision = QARVO::Server::ProvisionStore(client, ServerType::Dev, version);
    if (!platform::MainThread::DrainUntil([&] { return provision.IsCompleted(); }, std::chrono::seconds(60))) return false;
    provision.Result();
    EntryPoint::EntryBootstrap::Pipeline = std::make_shared<QARVO::Server::CommitPipeline>(
        std::shared_ptr<platform::DocumentStore>(platform::OpenDocumentStore(settings)));
    return true;
}

class Game {
public:
    Game() : target_(platform::RenderTarget::CreateOffscreen()) {
        if (target_) ui_ = std::make_unique<platform::UiSystem>(loop_, *target_);
        platform::SceneManager& scenes = loop_.GetSceneManager();
        QARVO::Assembly::ComposeGame(scenes, ServerType::Dev);
        scenes.LoadScene(EntryPoint::kEntrySceneName);
    }

    bool Ready() const { return ui_ != nullptr; }

    // Frames until the condition holds, for at most the step limit of real time.
    template <class Condition>
    bool RunUntil(Condition done) {
        const auto limit = std::chrono::steady_clock::now() + kStepLimit;
        while (!done() && std::chrono::steady_clock::now() < limit) {
            loop_.RunFrames(1, kFrameSeconds);
            if (++frames_ % kFramesPerDraw == 0) Draw();
        }
        return done();
    }

    // One battle from the lobby back to the lobby; false naming the step that did not come.
    bool PlayBattle(uint32_t seed, std::string& failure) {
        MyInfo::SetSelectedMapId(kStage);
        QARVO::Play::GamePlayData data;
        data.GameMode = ::GameModeType::Play;
        data.MapDetailId = kStage;
        data.RandomSeed = seed;
        GameManager& manager = GameManager::Instance();
        manager.StartRoutine(manager.LoadInGameSceneContext(std::move(data), false));
        if (!RunUntil([] { return ResultPopupWithButtons() != nullptr; })) return (failure = "no result popup with its buttons"), false;
        ResultPopupWithButtons()->OnClickLobby();
        if (!RunUntil(bench_support::InLobbyClosingPopups)) return (failure = "not back in the lobby"), false;
        return true;
    }

private:
    void Draw() {
        target_->BeginFrame();
        platform::DrawWorld(*target_, loop_.GetSceneManager(), platform::FindWorldCamera(loop_.GetSceneManager()));
        ui_->DrawCanvases();
    }

    platform::GameLoop loop_;
    std::unique_ptr<platform::RenderTarget> target_;
    std::unique_ptr<platform::UiSystem> ui_;
    int64_t frames_ = 0;
};

void TenBattlesInOneProcess(benchmark::State& state) {
    bench_support::UseScratchProfileFolder();
    platform::MainThread::BindToCurrentThread();
    EntryPoint::EntryBootstrap::AcceptPrivacyUnattended = true;
    // A new account's tutorials would lead the first battle; the player here has seen them.
    QARVO::Lobby::TutorialManager::ForceDone = true;
    PlayerPrefsManager::Set<bool>(PlayerPrefsKey::User::AutoPlaySkill, true);
    PlayerPrefsManager::Set<float>(PlayerPrefsKey::User::AutoTimeScale, 2.0f);
    if (!OpenStore()) {
        state.SkipWithError("the embedded store cannot be made ready");
        return;
    }
    for (auto _ : state) {
        Game game;
        if (!game.Ready()) {
            state.SkipWithError("no offscreen target");
            return;
        }
        if (!game.RunUntil(bench_support::InLobbyClosingPopups)) {
            state.SkipWithError("the lobby was not entered");
            return;
        }
        const int battles = BattleCount();
        double first = 0;
        double last = 0;
        double firstTrimmed = 0;
        double lastTrimmed = 0;
        for (int battle = 1; battle <= battles; ++battle) {
            std::string failure;
            if (!game.PlayBattle(static_cast<uint32_t>(battle), failure)) {
                state.SkipWithError(("battle " + std::to_string(battle) + ": " + failure).c_str());
                return;
            }
            last = ResidentMegabytes();
            // What the allocator keeps of freed memory is told apart from memory still in use.
            malloc_trim(0);
            lastTrimmed = ResidentMegabytes();
            if (battle == 1) {
                first = last;
                firstTrimmed = lastTrimmed;
            }
            std::fprintf(stderr, "after battle %d: resident %.1f MB, %.1f MB once the allocator returns what is free\n", battle, last,
                         lastTrimmed);
        }
        state.counters["resident_after_first_MB"] = first;
        state.counters["resident_after_last_MB"] = last;
        state.counters["battles"] = battles;
        state.counters["growth_MB"] = last - first;
        state.counters["trimmed_after_first_MB"] = firstTrimmed;
        state.counters["trimmed_after_last_MB"] = lastTrimmed;
        state.counters["trimmed_growth_MB"] = lastTrimmed - firstTrimmed;
    }
}

BENCHMARK(TenBattlesInOneProcess)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
