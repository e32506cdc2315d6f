#include <charconv>
#include <chrono>
#include <exception>
#include <string>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "app/entry/connection_lost_box.h"
#include "app/entry/entry_bootstrap.h"
#include "app/entry/starter.h"
#include "app/game_context.h"
#include "assembly/game_composition.h"
#include "apps/qarvo/debug_stage_start.h"
#include "apps/qarvo/end_run_at_lobby.h"
#include "app/scene_manager.h"
#include "app/services/service_manager.h"
#include "apps/app_settings.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "cloud/commit_pipeline.h"
#include "cloud/store_provisioning.h"
#include "platform/async/main_thread.h"
#include "platform/core/application_version.h"
#include "platform/core/log.h"
#include "platform/docdb/document_store_factory.h"
#include "platform/profile/profile_folder.h"
#include "platform/scene/fatal_error_box.h"
#include "platform/settings/game_settings.h"
#include "platform/audio/audio_device.h"
#include "platform/render/render_target.h"
#include "platform/render/world_view.h"
#include "platform/render/world_view_camera.h"
#include "platform/scene/game_loop.h"
#include "platform/settings/installed_settings.h"
#include "platform/ui/ui_system.h"

namespace {

constexpr const char* kUsage = "usage: qarvo [--frames N] [--headless --frames N [--screenshot PATH] [--until-lobby]] [--stage ID [--seed N]]";
constexpr ServerType kServerType = ServerType::Dev;
constexpr std::chrono::seconds kProvisionTimeLimit{60};
constexpr double kHeadlessFrameSeconds = 1.0 / 60;

struct Options {
    bool headless = false;
    std::optional<int64_t> frames;
    // Where the last headless frame is written as a PNG.
    std::optional<std::filesystem::path> screenshot;
    // The stage started straight from the lobby, and its seed.
    std::optional<std::string> stage;
    uint32_t seed = 1;
    // A headless run that ends once the lobby is ready (N frames at most).
    bool untilLobby = false;
};

std::optional<int64_t> ParseFrameCount(std::string_view text) {
    int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 0) return std::nullopt;
    return count;
}

// nullopt for anything unknown or malformed, for --headless without --frames (it would never end), for
// --screenshot or --until-lobby without --headless, and for --until-lobby with --stage (it would end before
// the battle).
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames" && i + 1 < argc) {
            options.frames = ParseFrameCount(argv[++i]);
            if (!options.frames) return std::nullopt;
        } else if (argument == "--stage" && i + 1 < argc && *argv[i + 1] != '\0') {
            options.stage = std::string(argv[++i]);
        } else if (argument == "--seed" && i + 1 < argc) {
            const std::optional<int64_t> seed = ParseFrameCount(argv[++i]);
            if (!seed || *seed > UINT32_MAX) return std::nullopt;
            options.seed = static_cast<uint32_t>(*seed);
        } else if (argument == "--until-lobby") {
            options.untilLobby = true;
        } else if (argument == "--screenshot" && i + 1 < argc && *argv[i + 1] != '\0') {
            options.screenshot = std::filesystem::path(argv[++i]);
        } else {
            return std::nullopt;
        }
    }
    if (options.headless && !options.frames) return std::nullopt;
    if (options.screenshot && !options.headless) return std::nullopt;
    if (options.untilLobby && (!options.headless || options.stage)) return std::nullopt;
    return options;
}

// The player's own embedded store is made ready for the game on first use; a shared server store is
// provisioned by its owner (qarvo-provision).
bool PrepareEmbeddedStore(const platform::GameSettings& settings) {
    if (platform::IsServerStoreUri(settings.docdbConnection)) return true;
    try {
        auto client = std::make_shared<platform::DocDbClient>(platform::OpenDocumentStore(settings));
        QARVO::Model::DB::ServerVersion version;
        version.Version = std::string(platform::ApplicationVersion());
        auto provision = QARVO::Server::ProvisionStore(client, kServerType, version);
        if (!platform::MainThread::DrainUntil([&] { return provision.IsCompleted(); }, kProvisionTimeLimit)) return false;
        provision.Result();
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qarvo: the embedded store cannot be prepared: %s\n", error.what());
        return false;
    }
}

// Holds the profile folder for the whole run; nullptr, told to the player, when another game holds it
// or its files disagree.
std::unique_ptr<platform::ProfileFolderLock> HoldProfileFolder(const Options& options) {
    try {
        return platform::OpenProfileFolder(platform::InstalledGameSettings());
    } catch (const std::exception& error) {
        platform::TellFatalError("qarvo", error.what(), !options.headless);
        return nullptr;
    }
}

// Opens the store the settings select, once per process: its write road outlives every restart.
bool OpenStore() {
    const platform::GameSettings settings = platform::InstalledGameSettings();
    if (!PrepareEmbeddedStore(settings)) return false;
    try {
        auto pipeline =
            std::make_shared<QARVO::Server::CommitPipeline>(std::shared_ptr<platform::DocumentStore>(platform::OpenDocumentStore(settings)));
        pipeline->SetConnectionLostHandling(std::make_shared<EntryPoint::ConnectionLostBox>(), [] { ServiceProvider::ReleaseAllAndRestart(); });
        EntryPoint::EntryBootstrap::Pipeline = std::move(pipeline);
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qarvo: the store cannot be opened: %s\n", error.what());
        return false;
    }
}

// The run's exit code: a failure when start-up stopped for good, whose reason is then told on the
// standard error as well.
int ExitCodeAfterRun(int code) {
    const std::optional<std::string>& reason = EntryPoint::EntryBootstrap::StopReason;
    if (!reason) return code;
    std::fprintf(stderr, "qarvo: %s\n", reason->c_str());
    return 1;
}

void RegisterScenes(platform::GameLoop& loop, const Options& options) {
    platform::SceneManager& scenes = loop.GetSceneManager();
    QARVO::Assembly::ComposeGame(scenes, kServerType);
    scenes.LoadScene(EntryPoint::kEntrySceneName);
    if (options.stage) DebugStageStart::Install(*options.stage, options.seed, options.headless);
    if (options.untilLobby) EndRunAtLobby::Install();
}

// Runs the frames on a virtual clock, drawing into an offscreen picture; the last one is written when asked.
int RunHeadless(const Options& options) {
    EntryPoint::EntryBootstrap::AcceptPrivacyUnattended = true;
    // Nobody taps through the tutorials of a run nobody watches: they count as done.
    QARVO::Lobby::TutorialManager::ForceDone = true;
    EntryPoint::EntryBootstrap::EndRunOnStop = true;
    platform::GameLoop loop;
    std::unique_ptr<platform::RenderTarget> target;
    std::unique_ptr<platform::UiSystem> ui;
    if (options.screenshot) {
        target = platform::RenderTarget::CreateOffscreen();
        if (!target) return 1;
        ui = std::make_unique<platform::UiSystem>(loop, *target);
    }
    RegisterScenes(loop, options);
    loop.RunFrames(*options.frames, kHeadlessFrameSeconds);
    int code = 0;
    if (ui) {
        ui->DrawFrame();
        if (!target->SaveScreenshot(*options.screenshot)) code = 1;
    }
    ui.reset();
    loop.Quit();
    return ExitCodeAfterRun(code);
}

// In a window the world's sprites and effects are drawn under the UI and sounds are heard; headless runs
// draw only when a screenshot is asked for, and are silent.
int RunInWindow(const Options& options) {
    platform::GameLoop loop;
    if (!loop.OpenWindow()) return 1;
    const auto target = platform::RenderTarget::ForWindow(*loop.GetWindow());
    if (!target) return 1;
    platform::AudioDevice::Open();
    platform::UiSystem ui(loop, *target);
    // A frame that would draw what the last one did leaves the window as it is.
    target->SetSkipUnchangedFrames(true);
    loop.SetChangesOnlyDrawCallback([&target, &ui, &loop] {
        target->BeginFrame();
        const SDL_Color clear = loop.GetWindow()->ClearColor();
        target->Clear(platform::Color::FromBytes(clear.r, clear.g, clear.b, clear.a));
        platform::DrawWorld(*target, loop.GetSceneManager(), platform::FindWorldCamera(loop.GetSceneManager()));
        ui.DrawCanvases();
        return target->EndFrame();
    });
    loop.SetWindowEventCallback([&target, &ui](const SDL_Event& event) {
        // The window was uncovered, resized or lost its pictures: the next frame is drawn whole.
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            target->ForceRedraw();
        }
        ui.HandleEvent(event);
    });
    RegisterScenes(loop, options);
    loop.Run(options.frames);
    platform::AudioDevice::Close();
    return ExitCodeAfterRun(0);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "%s\n", kUsage);
        return 2;
    }
    if (!InstallAppSettings("qarvo")) return 2;
    platform::MainThread::BindToCurrentThread();
    // The run's managers, player cache and design tables; it outlives the game loop and ends before the
    // process's statics do.
    GameContext game;
    const auto profile = HoldProfileFolder(*options);
    if (!profile) return 1;
    if (!OpenStore()) return 1;
    return options->headless ? RunHeadless(*options) : RunInWindow(*options);
}
