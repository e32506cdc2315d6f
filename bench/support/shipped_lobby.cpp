#include "bench/support/shipped_lobby.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include "app/abstract_scene_context.h"
#include "app/entry/entry_bootstrap.h"
#include "app/entry/shell_wiring.h"
#include "app/entry/starter.h"
#include "app/game_manager.h"
#include "app/game_play_scene.h"
#include "app/services/service_manager.h"
#include "app/ui_component_types.h"
#include "cloud/commit_pipeline.h"
#include "cloud/db_model_types.h"
#include "cloud/store_provisioning.h"
#include "lobby/shell/loading/loading_page.h"
#include "lobby/shell/lobby_shell.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/main_thread.h"
#include "platform/core/application_version.h"
#include "platform/docdb/document_store_factory.h"
#include "platform/render/world_view.h"
#include "platform/render/world_view_camera.h"
#include "platform/settings/installed_settings.h"
#include "tests/app/support/shell_state_reset.h"

namespace bench_support {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr auto kLobbyTimeLimit = std::chrono::seconds(60);
// Frames after the lobby is up, for its opening fades and the first answers of the store to land.
constexpr int kSettlingFrames = 300;

void ProvisionEmbeddedStore() {
    auto client = std::make_shared<platform::DocDbClient>(platform::OpenDocumentStore(platform::InstalledGameSettings()));
    QARVO::Model::DB::ServerVersion version;
    version.Version = std::string(platform::ApplicationVersion());
    auto provision = QARVO::Server::ProvisionStore(client, ServerType::Dev, version);
    if (!platform::MainThread::DrainUntil([&] { return provision.IsCompleted(); }, kLobbyTimeLimit)) {
        throw std::runtime_error("the embedded store was not provisioned in time");
    }
    provision.Result();
}

bool InLobby() {
    GameManager* manager = GameManager::Existing();
    const QARVO::Lobby::LoadingPage* page = QARVO::Lobby::LoadingPage::Instance();
    return manager && manager->CurrentSceneContext() && manager->CurrentSceneContext()->ContextType() == GameContextType::Lobby &&
           !AbstractSceneContext::IsLoading && !manager->CurrentLoadingContext() && !manager->IsLeavingCurrentScene &&
           ServiceManager::IsInit() && ServiceManager::Instance().IsPlayerReady() && !(page && page->IsShown());
}

}  // namespace

ShippedLobby::ShippedLobby() {
    platform::MainThread::BindToCurrentThread();
    test_support::ResetShellState();
    ProvisionEmbeddedStore();
    EntryPoint::EntryBootstrap::Pipeline = std::make_shared<QARVO::Server::CommitPipeline>(
        std::shared_ptr<platform::DocumentStore>(platform::OpenDocumentStore(platform::InstalledGameSettings())));
    EntryPoint::EntryBootstrap::AcceptPrivacyUnattended = true;
    QARVO::Lobby::TutorialManager::ForceDone = true;
    loop_ = std::make_unique<platform::GameLoop>();
    target_ = platform::RenderTarget::CreateOffscreen();
    if (!target_) throw std::runtime_error("no offscreen picture");
    ui_ = std::make_unique<platform::UiSystem>(*loop_, *target_);
    loop_->SetChangesOnlyDrawCallback([this] {
        target_->BeginFrame();
        target_->Clear(platform::Color::FromBytes(0, 0, 0));
        platform::DrawWorld(*target_, loop_->GetSceneManager(), platform::FindWorldCamera(loop_->GetSceneManager()));
        ui_->DrawCanvases();
        drew_ = target_->EndFrame();
        return drew_;
    });
    platform::SceneManager& scenes = loop_->GetSceneManager();
    UI::RegisterComponentTypes();
    EntryPoint::InstallShellNeighbours();
    EntryPoint::RegisterEntryScene(scenes, ServerType::Dev);
    QARVO::Lobby::InstallLobbyShell(scenes);
    RegisterGamePlayScene(scenes);
    scenes.LoadScene(EntryPoint::kEntrySceneName);
    const auto limit = std::chrono::steady_clock::now() + kLobbyTimeLimit;
    while (!InLobby() && std::chrono::steady_clock::now() < limit) loop_->RunFrames(1, kFrameSeconds);
    if (!InLobby()) throw std::runtime_error("the lobby was not reached within a minute");
    loop_->RunFrames(kSettlingFrames, kFrameSeconds);
}

ShippedLobby::~ShippedLobby() {
    ui_.reset();
    target_.reset();
    loop_.reset();
    test_support::ResetShellState();
    QARVO::Lobby::TutorialManager::ForceDone = false;
    EntryPoint::EntryBootstrap::Pipeline.reset();
}

bool ShippedLobby::RunFrame() {
    loop_->RunFrames(1, kFrameSeconds);
    return drew_;
}

}  // namespace bench_support
