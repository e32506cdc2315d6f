/*
 * Starts the game for a test, drives it by taps on scene nodes and reads back what it stored. The
 * constructor sets up settings and static flags, Start builds the scene loop, screen, UI and
 * driver on top of them, and the destructor takes these down in reverse. Waits on game state go
 * through RunUntilSoon, which advances frames, while waits on the store drain the main thread
 * instead. Taps end in Tap, which resolves the node by path before the driver clicks it. The
 * static commit pipeline set in Start is the one Stored and StoredAt read through, so both need
 * Start to have run.
 */
#include "road_fixture.h"

#include <cstdlib>

#include "app/abstract_scene_context.h"
#include "app/entry/entry_bootstrap.h"
#include "app/entry/social_login.h"
#include "app/entry/starter.h"
#include "app/game_manager.h"
#include "app/services/service_manager.h"
#include "assembly/game_composition.h"
#include "battle/core/play_time/play_time_info.h"
#include "cloud/commit_pipeline.h"
#include "cloud/db_model_types.h"
#include "cloud/store_provisioning.h"
#include "cloud/tabulon_manager.h"
#include "data/static_data/store_tables.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/locale/locale_manager.h"
#include "foundation/time/reset_time_helper.h"
#include "lobby/characters/info/character_unlock_popup.h"
#include "lobby/screens/event/event_popup.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/shell/loading/loading_page.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/main_thread.h"
#include "platform/core/application_version.h"
#include "platform/docdb/document_store_factory.h"
#include "platform/online/games_service.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/ui_node.h"
#include "player/my_info/my_info.h"
#include "ui/popup/base_popup.h"
#include "ui/ui_neighbours.h"

namespace road_test {
namespace {

// Whether an enabled attendance board still has today's reward to show, as the lobby decides it.
bool AttendanceDue() {
    const auto& table = QARVO::StaticData::StoreTables().AttendanceInfo;
    if (!table) return false;
    const ServerTime& clock = GameManager::Instance().ServerTime();
    for (const QARVO::StaticData::AttendanceInfo& row : table->GetList()) {
        if (row.EventInfo == nullptr || !row.EventInfo->IsEnable(clock)) continue;
        const auto* record = MyInfo::Attendances().Find(row.Id.value_or(std::string()));
        // A board with no record yet does not count as due, so an account whose records have not
        // arrived gives false here. SettleInLobby therefore also demands that the attendances are
        // not empty.
        if (record == nullptr || !*record) continue;
        const platform::DateTime rewarded = (*record)->RewardedUtc;
        // MinValue stands for a board never rewarded and is tested before the daily reset. With
        // two enabled boards, one rewarded since the reset and one still at MinValue, the second
        // makes the result true.
        if (rewarded == platform::DateTime::MinValue || QARVO::Lobby::ResetTimeHelper::CheckDailyReset(clock, rewarded)) return true;
    }
    return false;
}

}  // namespace

RoadFixture::RoadFixture()
    : settings_([this](platform::GameSettings& settings) {
          // home_ is declared before settings_ in the class, so the folder already exists when
          // this path is taken.
          settings.userDataFolder = home_.Path();
          settings.docdbConnection.clear();
      }) {
    // The last argument 0 keeps a video driver already set in the environment; the dummy one is
    // only the default.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ResetShell();
}

// The log is printed first, while log_ still holds its entries. The driver refers to the UI, and
// the UI to the loop and the target, so each goes before what it uses. The pipeline is static and
// would outlive the fixture if it were not reset here.
RoadFixture::~RoadFixture() {
    if (HasFailure()) std::fprintf(stderr, "%s", LogText().c_str());
    driver_.reset();
    ui_.reset();
    target_.reset();
    loop_.reset();
    game_.reset();
    ResetShell();
    EntryPoint::EntryBootstrap::Pipeline.reset();
}

// These flags are static and carry over from one test to the next in the same process, so they are
// reset both before and after a test.
void RoadFixture::ResetShell() {
    PlayTimeInfo::StopTime = false;
    PlayTimeInfo::TimeScale = 1;
    PlayTimeInfo::PrevTimeScale = 1;
    QARVO::Lobby::TutorialManager::ForceDone = false;
}

// As the game does on the first use of its embedded store.
void RoadFixture::Provision() {
    auto client = std::make_shared<platform::DocDbClient>(platform::OpenDocumentStore(platform::InstalledGameSettings()));
    QARVO::Model::DB::ServerVersion version;
    version.Version = std::string(platform::ApplicationVersion());
    auto provision = QARVO::Server::ProvisionStore(client, ServerType::Dev, version);
    ASSERT_TRUE(platform::MainThread::DrainUntil([&] { return provision.IsCompleted(); }, std::chrono::seconds(20)));
    provision.Result();
}

void RoadFixture::Start(bool tutorials) {
    // Provision drains the main thread, so the binding has to come first.
    platform::MainThread::BindToCurrentThread();
    Provision();
    EntryPoint::EntryBootstrap::Pipeline = std::make_shared<QARVO::Server::CommitPipeline>(
        std::shared_ptr<platform::DocumentStore>(platform::OpenDocumentStore(platform::InstalledGameSettings())));
    EntryPoint::EntryBootstrap::AcceptPrivacyUnattended = true;
    // The flag is the inverse of the argument: Start() sets it to true, Start(true) leaves the
    // tutorials to be played.
    QARVO::Lobby::TutorialManager::ForceDone = !tutorials;
    loop_ = std::make_unique<platform::GameLoop>();
    target_ = platform::RenderTarget::CreateOffscreen();
    ASSERT_NE(target_, nullptr);
    ui_ = std::make_unique<platform::UiSystem>(*loop_, *target_);
    driver_ = std::make_unique<platform::UiTestDriver>(*ui_);
    platform::SceneManager& scenes = loop_->GetSceneManager();
    // The scenes are composed before the entry scene is loaded by name.
    QARVO::Assembly::ComposeGame(scenes, ServerType::Dev);
    scenes.LoadScene(EntryPoint::kEntrySceneName);
}

bool RoadFixture::InLobby() {
    GameManager* manager = GameManager::Existing();
    // The manager and its scene context may both be null early in the entry, and the service
    // instance is asked for only once IsInit holds. The order of the conditions matters.
    return manager && manager->CurrentSceneContext() && manager->CurrentSceneContext()->ContextType() == GameContextType::Lobby &&
           !AbstractSceneContext::IsLoading && !manager->CurrentLoadingContext() && !manager->IsLeavingCurrentScene &&
           ServiceManager::IsInit() && ServiceManager::Instance().IsPlayerReady() && !LoadingPageShown();
}

bool RoadFixture::LoadingPageShown() {
    const QARVO::Lobby::LoadingPage* page = QARVO::Lobby::LoadingPage::Instance();
    return page && page->IsShown();
}

bool RoadFixture::Tap(const platform::SceneObject& node) {
    // The driver finds what it taps by path, and a path leads to the first of same-named siblings: a
    // node behind a look-alike would have that one tapped in its place, so it is refused instead.
    const std::string path = platform::NodePath(node);
    if (platform::FindNodeInScene(path) != &node) {
        ADD_FAILURE() << "\"" << path << "\" names another node first; it cannot be tapped by its path";
        return false;
    }
    return driver_->ClickNode(path);
}

bool RoadFixture::SettleInLobby(std::chrono::seconds seconds, bool* attended) {
    bool sawAttendance = false;
    bool claimed = false;
    // Runs before each frame as both the step and the test. An event popup on top is left alone
    // until some other popup has been seen, since that one is its reward. Traced: board on top,
    // claimed false, wait; reward on top, claimed true, dismissed; board on top again, dismissed,
    // claimed back to false, so a second board waits for its own reward.
    const auto settled = [this, &sawAttendance, &claimed] {
        UI::BasePopup* top = UI::BasePopup::LastPopup();
        const bool attendance = dynamic_cast<QARVO::Lobby::Event::EventPopup*>(top) != nullptr;
        sawAttendance = sawAttendance || attendance;
        if (top && !attendance) claimed = true;
        // claimed is cleared only when the tap on the board went through; otherwise it stays set
        // and the next frame tries again.
        if (top && (!attendance || claimed) && !LoadingPageShown() && DismissTopPopup() && attendance) claimed = false;
        const QARVO::Lobby::LobbyMain* lobby = QARVO::Lobby::LobbyMain::Instance();
        // LastPopup sees only the top popup, so the scene is searched for an event popup as well.
        return InLobby() && lobby && lobby->IsOnEnter() && lobby->IsRefreshArmed() && !MyInfo::Attendances().Empty() && !AttendanceDue() &&
               !lobby->CanShowAttendance && !lobby->LevelUpPopupOpen && UI::BasePopup::LastPopup() == nullptr &&
               !platform::GameLoop::Current().GetSceneManager().FindFirst<QARVO::Lobby::Event::EventPopup>();
    };
    const bool done = RunUntilSoon(settled, seconds);
    // Written on a timeout too, so the caller learns of a board even when settling failed.
    if (attended) *attended = sawAttendance;
    return done;
}

bool RoadFixture::DismissTopPopup() {
    UI::BasePopup* top = UI::BasePopup::LastPopup();
    if (!top) return false;
    // The first of these paths with an active node decides the result; if that tap fails, the
    // later ones are not tried in this call.
    for (const char* path : {"SkipPanel", "CloseButton", "Panel/Close"}) {
        platform::SceneObject* node = platform::FindNode(top->Owner(), path);
        if (node && node->ActiveInHierarchy()) return Tap(*node);
    }
    return false;
}

// The time limit applies separately to the wait for the popup and to the wait for its closing, so
// a call with 120 seconds may take up to 240.
bool RoadFixture::CloseHeroUnlock(const std::string& characterId, std::chrono::seconds seconds) {
    using QARVO::Lobby::CharacterPanel::Info::CharacterUnlockPopup;
    const auto unlock = [] { return dynamic_cast<CharacterUnlockPopup*>(UI::BasePopup::LastPopup()); };
    if (!RunUntilSoon([&] { return unlock() != nullptr && !LoadingPageShown(); }, seconds)) {
        const UI::BasePopup* top = UI::BasePopup::LastPopup();
        ADD_FAILURE() << "no unlock popup showed for hero " << characterId << "; on top: " << (top ? top->Owner().Name() : "no popup");
        return false;
    }
    EXPECT_TRUE(MyInfo::Characters().Contains(characterId)) << "the unlock popup showed, but hero " << characterId << " is not owned";
    // The hero's passive, skill and ultimate each show their icon and name.
    if (CharacterUnlockPopup* shown = unlock()) {
        const char* const abilities[] = {"passive", "skill", "ultimate"};
        const auto slots = shown->AbilitySlots();
        for (size_t i = 0; i < slots.size(); ++i) {
            // An empty slot is passed over without a failure.
            if (!slots[i]) continue;
            EXPECT_FALSE(slots[i]->ShownName().empty()) << "hero " << characterId << "'s " << abilities[i] << " shows no name";
            EXPECT_TRUE(slots[i]->HasIcon()) << "hero " << characterId << "'s " << abilities[i] << " shows no icon";
        }
    }
    return RunUntilSoon([&] {
        CharacterUnlockPopup* shown = unlock();
        // Tried again before each frame: CloseArea is tapped only when Skip is not showing or its
        // tap failed, which moves from the reveal to the closing without tracking the stage.
        if (shown && !TapShownNode(*shown, "Skip")) TapShownNode(*shown, "CloseArea");
        return unlock() == nullptr;
    }, seconds);
}

// A missing or inactive node gives a plain false and records no failure, so callers can use it to
// probe.
bool RoadFixture::TapShownNode(const UI::BasePopup& popup, const char* path) {
    const platform::SceneObject* node = platform::FindNode(popup.Owner(), path);
    return node && node->ActiveInHierarchy() && Tap(*node);
}

// An empty result means either that nothing is stored or that the read failed; only the latter
// also records a test failure.
std::vector<platform::Document> RoadFixture::Stored(const std::string& kind) {
    const auto& account = QARVO::Server::TabulonManager::Instance().AccountDocRef;
    if (!account) {
        ADD_FAILURE() << "no account is signed in";
        return {};
    }
    const QARVO::Server::ModelCollections collections = QARVO::Server::CollectionsUnder(*account);
    const auto collection = collections.find(kind);
    if (collection == collections.end()) {
        ADD_FAILURE() << "no player documents of the kind " << kind;
        return {};
    }
    auto reading = EntryPoint::EntryBootstrap::Pipeline->GetAll(collection->second);
    if (!platform::MainThread::DrainUntil([&] { return reading.IsCompleted(); }, std::chrono::seconds(20))) {
        ADD_FAILURE() << "the store did not answer";
        return {};
    }
    return reading.Result();
}

// As in Stored, a timeout records a failure, which tells it apart from a document that does not
// exist.
std::optional<platform::Document> RoadFixture::StoredAt(const platform::DocumentPath& path) {
    auto reading = EntryPoint::EntryBootstrap::Pipeline->Get(path);
    if (!platform::MainThread::DrainUntil([&] { return reading.IsCompleted(); }, std::chrono::seconds(20))) {
        ADD_FAILURE() << "the store did not answer for " << path.ToString();
        return std::nullopt;
    }
    return reading.Result();
}

std::string RoadFixture::LogText() const {
    std::string text;
    for (const auto& entry : log_.Entries()) text += "log: " + entry.message + "\n";
    return text;
}

}  // namespace road_test
