/*
 * Brings up the whole game without a window and steps it to a settled lobby, so that benchmarks
 * can time single frames. The constructor provisions the store and sets the process-wide entry
 * options before it composes the game and loads the entry scene. It then runs frames, closing
 * popups, until the lobby is free, and only after that installs the draw callback. RunFrame steps
 * the same loop and returns what the callback stored.
 */
#include "bench/support/shipped_lobby.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/abstract_scene_context.h"
#include "app/entry/entry_bootstrap.h"
#include "app/entry/starter.h"
#include "app/game_manager.h"
#include "app/services/service_manager.h"
#include "assembly/game_composition.h"
#include "cloud/commit_pipeline.h"
#include "cloud/db_model_types.h"
#include "cloud/store_provisioning.h"
#include "lobby/screens/event/event_popup.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/shell/loading/loading_page.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/main_thread.h"
#include "platform/core/application_version.h"
#include "platform/docdb/document_store_factory.h"
#include "platform/render/world_view.h"
#include "platform/render/world_view_camera.h"
#include "platform/settings/installed_settings.h"
#include "ui/popup/base_popup.h"

namespace bench_support {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// Provisioning and reaching the lobby each get this limit in full.
constexpr auto kLobbyTimeLimit = std::chrono::seconds(180);
// Frames after the lobby is up, for its opening fades and the first answers of the store to land.
constexpr int kSettlingFrames = 300;

void ProvisionEmbeddedStore() {
    auto client = std::make_shared<platform::DocDbClient>(platform::OpenDocumentStore(platform::InstalledGameSettings()));
    QARVO::Model::DB::ServerVersion version;
    version.Version = std::string(platform::ApplicationVersion());
    auto provision = QARVO::Server::ProvisionStore(client, ServerType::Dev, version);
    // The wait drains this thread's queue, so work posted back to it can run. Result() is read
    // only once the task has completed.
    if (!platform::MainThread::DrainUntil([&] { return provision.IsCompleted(); }, kLobbyTimeLimit)) {
        throw std::runtime_error("the embedded store was not provisioned in time");
    }
    provision.Result();
}

}  // namespace

void UseScratchProfileFolder() {
    // A folder that is already set is kept, so a second lobby in the same process reuses the first
    // one's.
    if (std::getenv("QARVO_HOME") != nullptr) return;
    std::string folder = (std::filesystem::temp_directory_path() / "qarvo-bench-XXXXXX").string();
    // mkdtemp replaces the six X characters in place and creates the folder, hence the writable
    // buffer.
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("no scratch profile folder could be made");
    setenv("QARVO_HOME", folder.c_str(), 1);
}

bool InLobby() {
    GameManager* manager = GameManager::Existing();
    const QARVO::Lobby::LoadingPage* page = QARVO::Lobby::LoadingPage::Instance();
    // The order matters: pointers are tested before use, and the service manager is asked for its
    // instance only once it is initialised. A missing loading page counts as not shown.
    return manager && manager->CurrentSceneContext() && manager->CurrentSceneContext()->ContextType() == GameContextType::Lobby &&
           !AbstractSceneContext::IsLoading && !manager->CurrentLoadingContext() && !manager->IsLeavingCurrentScene &&
           ServiceManager::IsInit() && ServiceManager::Instance().IsPlayerReady() && !(page && page->IsShown()) &&
           QARVO::Lobby::LobbyMain::Instance() && QARVO::Lobby::LobbyMain::Instance()->IsOnEnter();
}

bool InLobbyClosingPopups() {
    // An attendance board claims its day by itself a moment after it opens and then shows the reward: it is
    // closed only once a reward has shown over it, or it would open again with the day still to claim.
    static bool rewardShown = false;
    const QARVO::Lobby::LoadingPage* page = QARVO::Lobby::LoadingPage::Instance();
    UI::BasePopup* top = UI::BasePopup::LastPopup();
    const bool attendance = dynamic_cast<QARVO::Lobby::Event::EventPopup*>(top) != nullptr;
    if (top && !attendance) rewardShown = true;
    // At most one popup closes per call. A board on top is left alone at first; a reward over it
    // sets the flag and is closed; the next call finds the board on top again, closes it and
    // clears the flag.
    if (top && (!attendance || rewardShown) && !(page && page->IsShown())) {
        top->Close();
        if (attendance) rewardShown = false;
    }
    // The top popup is looked up again because Close() may have changed it.
    return InLobby() && UI::BasePopup::LastPopup() == nullptr;
}

ShippedLobby::ShippedLobby() {
    UseScratchProfileFolder();
    platform::MainThread::BindToCurrentThread();
    ProvisionEmbeddedStore();
    EntryPoint::EntryBootstrap::Pipeline = std::make_shared<QARVO::Server::CommitPipeline>(
        std::shared_ptr<platform::DocumentStore>(platform::OpenDocumentStore(platform::InstalledGameSettings())));
    EntryPoint::EntryBootstrap::AcceptPrivacyUnattended = true;
    QARVO::Lobby::TutorialManager::ForceDone = true;
    loop_ = std::make_unique<platform::GameLoop>();
    target_ = platform::RenderTarget::CreateOffscreen();
    if (!target_) throw std::runtime_error("no offscreen picture");
    ui_ = std::make_unique<platform::UiSystem>(*loop_, *target_);
    platform::SceneManager& scenes = loop_->GetSceneManager();
    QARVO::Assembly::ComposeGame(scenes, ServerType::Dev);
    scenes.LoadScene(EntryPoint::kEntrySceneName);
    const auto limit = std::chrono::steady_clock::now() + kLobbyTimeLimit;
    while (!InLobbyClosingPopups() && std::chrono::steady_clock::now() < limit) loop_->RunFrames(1, kFrameSeconds);
    // The loop also ends when time runs out, so the state is checked once more.
    if (!InLobbyClosingPopups()) throw std::runtime_error("the lobby was not reached within three minutes");
    // Drawn from here on, as the window draws the lobby; reaching it is not what is measured.
    loop_->SetChangesOnlyDrawCallback([this] {
        // The world is drawn before the canvases so that the UI lies over it.
        target_->BeginFrame();
        target_->Clear(platform::Color::FromBytes(0, 0, 0));
        platform::DrawWorld(*target_, loop_->GetSceneManager(), platform::FindWorldCamera(loop_->GetSceneManager()));
        ui_->DrawCanvases();
        drew_ = target_->EndFrame();
        return drew_;
    });
    // 300 frames are five seconds of game time, drawn through the callback just installed.
    loop_->RunFrames(kSettlingFrames, kFrameSeconds);
}

ShippedLobby::~ShippedLobby() {
    // The UI system was built on the loop and the target, so it goes first.
    ui_.reset();
    target_.reset();
    loop_.reset();
    game_.reset();
    QARVO::Lobby::TutorialManager::ForceDone = false;
    // Cleared only after the loop and the game context have ended.
    EntryPoint::EntryBootstrap::Pipeline.reset();
}

bool ShippedLobby::RunFrame() {
    loop_->RunFrames(1, kFrameSeconds);
    return drew_;
}

}  // namespace bench_support
