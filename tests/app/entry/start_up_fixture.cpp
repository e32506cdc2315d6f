/*
 * Builds, runs and tears down the game's shell for the start-up tests. Provision fills the store,
 * Start assembles the loop, page, pipeline and scenes over that same store, and the tests then
 * advance frames until one of the lookups at the end finds what they wait for. The bootstrap's
 * settings are statics that outlive a test, so the fixture clears those that point back into it.
 */
#include "start_up_fixture.h"

#include <cstdio>

#include "app/abstract_scene_context.h"
#include "app/entry/social_login.h"
#include "app/entry/starter.h"
#include "app/game_manager.h"
#include "app/scene_manager.h"
#include "app/services/service_manager.h"
#include "assembly/game_composition.h"
#include "cloud/commit_pipeline.h"
#include "cloud/store_provisioning.h"
#include "cloud/tabulon_manager.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/locale/locale_manager.h"
#include "platform/async/main_thread.h"
#include "platform/core/application_version.h"
#include "platform/docdb/document_store_factory.h"
#include "platform/online/games_service.h"
#include "platform/scene/scene_manager.h"
#include "ui/popup/base_popup.h"
#include "ui/ui_neighbours.h"

namespace entry_test {

// home_ is declared before settings_, so its path exists when this runs. Each store opened from
// the installed settings then lies in the test's own folder.
StartUpTest::StartUpTest()
    : settings_([this](platform::GameSettings& settings) {
          settings.userDataFolder = home_.Path();
          settings.docdbConnection.clear();
      }) {
    ResetShell();
}

StartUpTest::~StartUpTest() {
    if (HasFailure()) {
        for (const auto& entry : log.Entries()) std::fprintf(stderr, "log: %s\n", entry.message.c_str());
    }
    // The order matters: the page uninstalls itself, the loop goes with its scenes, and only then
    // the game context they ran on.
    page_.reset();
    loop_.reset();
    game_.reset();
    // The function stored here by Start captures this fixture and would dangle after it.
    EntryPoint::EntryBootstrap::OpenUrl = nullptr;
    // Released in the body, while home_, the folder its store was opened in, still exists; members
    // go only after the body.
    EntryPoint::EntryBootstrap::Pipeline.reset();
}

void StartUpTest::ResetShell() {
    // The old context is destroyed before the new one is built, so the two never exist side by
    // side.
    game_.reset();
    game_.emplace();
    EntryPoint::EntryBootstrap::OpenUrl = nullptr;
}

void StartUpTest::Provision() {
    QARVO::Model::DB::ServerVersion version;
    // The build's own version, so a version check finds neither an update need nor a newer build.
    version.Version = std::string(platform::ApplicationVersion());
    Provision(version);
}

void StartUpTest::Provision(const QARVO::Model::DB::ServerVersion& version, ServerType environment) {
    platform::MainThread::BindToCurrentThread();
    auto client = std::make_shared<platform::DocDbClient>(platform::OpenDocumentStore(platform::InstalledGameSettings()));
    auto provision = QARVO::Server::ProvisionStore(client, environment, version);
    // The work is driven from this thread, for 20 seconds at most. A failed assertion here leaves
    // only this function; the test itself goes on with the failure noted.
    ASSERT_TRUE(platform::MainThread::DrainUntil([&] { return provision.IsCompleted(); }, std::chrono::seconds(20)));
    provision.Result();
}

void StartUpTest::Start(ServerType environment) {
    loop_ = std::make_unique<platform::GameLoop>();
    // Installs itself on construction, so it is in place before the entry scene loads.
    page_ = std::make_unique<RecordingPage>();
    EntryPoint::EntryBootstrap::Pipeline = std::make_shared<QARVO::Server::CommitPipeline>(
        std::shared_ptr<platform::DocumentStore>(platform::OpenDocumentStore(platform::InstalledGameSettings())));
    // Addresses are noted for the test instead of being opened.
    EntryPoint::EntryBootstrap::OpenUrl = [this](const std::string& address) { openedUrls_.push_back(address); };
    platform::SceneManager& scenes = loop_->GetSceneManager();
    QARVO::Assembly::ComposeGame(scenes, environment);
    // Comes last, once the scenes are composed and the statics set.
    scenes.LoadScene(EntryPoint::kEntrySceneName);
}

// Leaves home_ and settings_ alone, which is how the store and preferences carry over. The new
// page starts with no steps, and the environment is Dev again whatever the first Start used.
void StartUpTest::Restart() {
    page_.reset();
    loop_.reset();
    ResetShell();
    Start();
}

bool StartUpTest::LobbyEntered() const {
    GameManager* manager = GameManager::Existing();
    // The order guards each step: there may be no manager or context yet, and the service
    // manager's instance is asked only once it is initialised. A lobby that is still loading, or
    // has no ready player, does not count.
    return manager && manager->CurrentSceneContext() && manager->CurrentSceneContext()->ContextType() == GameContextType::Lobby &&
           !AbstractSceneContext::IsLoading && ServiceManager::IsInit() && ServiceManager::Instance().IsPlayerReady();
}

// Looks at the topmost popup only: one of another kind on top, or none at all, gives nullptr.
UI::MessageBox* StartUpTest::TopMessageBox() { return dynamic_cast<UI::MessageBox*>(UI::BasePopup::LastPopup()); }

UI::PrivacyConsentPopup* StartUpTest::PrivacyPopup() {
    return platform::GameLoop::Current().GetSceneManager().FindFirst<UI::PrivacyConsentPopup>();
}

const EntryPoint::EntryBootstrap* StartUpTest::Bootstrap() const {
    // Needs Start to have run. The pointer belongs to the starter in the scene, so fetch it anew
    // after frames have run and do not keep it.
    const auto* starter = loop_->GetSceneManager().FindFirst<EntryPoint::Starter>();
    return starter ? &starter->Bootstrap() : nullptr;
}

}  // namespace entry_test
