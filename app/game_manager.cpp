/*
 * Moves a run between lobby and battle and keeps its server clock going. The Load routines turn a
 * request away while the current context is loading; otherwise they put a loading context on the
 * page and hand over to LoadSceneContext, which leaves the old context and starts the target's
 * load. Init points process-wide hooks at this object and OnDestroy takes them back, so a hook
 * added to one that captures this needs its counterpart in the other.
 */
#include "app/game_manager.h"

#include <chrono>
#include <utility>

#include "app/current_loading_context.h"
#include "app/game_context.h"
#include "app/loading_page.h"
#include "app/services/battle_result_adapter.h"
#include "app/stand_in_loading_page.h"
#include "battle/core/scene/battle_shell.h"
#include "battle/view/manager/effect_manager.h"
#include "battle/view/presentation/effect_battle_presentation.h"
#include "cloud/tabulon_manager.h"
#include "foundation/time/game_server_clock.h"
#include "platform/core/log.h"
#include "platform/datetime/time_span.h"
#include "platform/scene/game_loop.h"
#include "services/internal/reward_service.h"
#include "ui/popup/base_popup.h"
#include "ui/ui_neighbours.h"

namespace {

ILoadingPage& LoadingPage() {
    if (ILoadingPage* installed = ILoadingPage::Installed()) return *installed;
    if (ILoadingPage* made = ILoadingPage::Make()) return *made;
    return StandInLoadingPage::Instance();
}

std::chrono::nanoseconds ElapsedSinceStartUp() { return platform::GameLoop::Current().GetClock().UnscaledElapsed(); }

}  // namespace

void GameManager::Init() {
    Owner().KeepAcrossSceneLoads();
    _serverTime.Follow(ElapsedSinceStartUp());
    GameServerClock::Register(&_serverTime);
    UI::PopupCanvasSet::PutInForce(this);
    SetCurrentLoadingContextSource([this] { return CurrentLoadingContext(); });
    isTheInstance_ = true;
    // These go in before a battle can be entered, because the context passes its result service
    // and reward simulator to a world only while connecting it.
    _gamePlaySceneContext.SetPresentation(std::make_unique<QARVO::Play::View::EffectBattlePresentation>());
    _gamePlaySceneContext.SetResultService(std::make_shared<BattleResultAdapter>());
    _gamePlaySceneContext.SetRewardSimulator(std::make_shared<QARVO::Server::InternalService::RewardSimulator>());
    InstallEffectHooks();
    InstallBattleShell();
}

// The battle's screens ask the game manager about the tool mode and the way out of the battle.
void GameManager::InstallBattleShell() {
    // The four callbacks are matched by position, so their order has to follow BattleShell's own.
    // They capture this, which is why OnDestroy empties the shell.
    QARVO::Play::BattleShell::Installed() = {
        [this] { return IsToolMode; },
        [this] { return currentSceneContext_ == &_gamePlaySceneContext; },
        [this] { _gamePlaySceneContext.CleanUpAndGoToLobby(); },
        [this] { _gamePlaySceneContext.ResumeGame(); },
    };
}

// The interface sounds play through the effect manager, unless something else was installed first.
void GameManager::InstallEffectHooks() {
    using QARVO::Play::Manager::EffectManager;
    UI::UiNeighbours& hooks = UI::UiNeighbours::Installed();
    if (!hooks.PlayUISound) hooks.PlayUISound = [](const EffectData& effect) { return EffectManager::Instance().UISound(&effect); };
    if (!hooks.DetachEffect) hooks.DetachEffect = [](int32_t serial) { EffectManager::Instance().Detach(serial); };
}

void GameManager::OnDestroy() {
    // An object whose Init never ran installed nothing and must not clear what the registered
    // manager installed. Both callbacks hold this and would dangle if they outlived it.
    if (isTheInstance_) {
        SetCurrentLoadingContextSource({});
        QARVO::Play::BattleShell::Installed() = {};
    }
    GameServerClock::Unregister(&_serverTime);
    UI::PopupCanvasSet::Withdraw(this);
    SingletonForComponent::OnDestroy();
}

void GameManager::OnApplicationQuit() {
    Release();
    SingletonForComponent::OnApplicationQuit();
}

void GameManager::Release() {
    GameManager* instance = Existing();
    if (!instance) return;
    // IsInit is asked first because Instance could make a store manager merely to release it.
    if (QARVO::Server::TabulonManager::IsInit()) QARVO::Server::TabulonManager::Instance().Release();
    platform::Destroy(instance->Owner());
}

void GameManager::SetToolMode(bool value) {
    IsToolMode = value;
    UseLocalTime = false;
}

// Asks the installed page and, unlike LoadingPage, makes none. The pointer is borrowed: the page
// or another owner must keep the context alive while a caller uses it.
LoadingContext* GameManager::CurrentLoadingContext() const {
    ILoadingPage* page = ILoadingPage::Installed();
    return page ? page->Context().get() : nullptr;
}

void GameManager::SetServerUtcTime(platform::DateTime latestLogonTime, double timeOffset) {
    // Brings the clock up to now first, so the log-on time is set against the present moment and
    // not the last frame's. An offset of 9 becomes a span of nine hours.
    _serverTime.Follow(ElapsedSinceStartUp());
    _serverTime.SetServerTime(latestLogonTime, platform::TimeSpan::FromHours(timeOffset));
}

void GameManager::ShowLoading(std::shared_ptr<LoadingContext> context) { LoadingPage().Show(std::move(context)); }

void GameManager::ShowVersion(std::string version) { LoadingPage().SetVerision(std::move(version)); }

void GameManager::Update() {
    _serverTime.Follow(ElapsedSinceStartUp());
    if (currentSceneContext_) currentSceneContext_->Update();
}

void GameManager::FixedUpdate() {
    if (currentSceneContext_) currentSceneContext_->FixedUpdate();
}

platform::FrameRoutine GameManager::EnterContext(GameContextType type) {
    if (type == GameContextType::Lobby) co_yield LoadLobbySceneContext();
}

platform::FrameRoutine GameManager::LoadLobbySceneContext() {
    // Checked before ShowLoading, so a request that arrives during a switch leaves that switch's
    // loading page alone.
    if (currentSceneContext_ && AbstractSceneContext::IsLoading) co_return;
    ILoadingPage* page = ILoadingPage::Installed();
    std::shared_ptr<LoadingContext> loading = page ? page->Context() : nullptr;
    ShowLoading(loading ? std::move(loading) : LoadingContext::CreateEntryToLobby());
    co_yield LoadSceneContext(GameContextType::Lobby, true);
}

platform::FrameRoutine GameManager::LoadInGameToLobbySceneContext() {
    if (currentSceneContext_ && AbstractSceneContext::IsLoading) co_return;
    ShowLoading(LoadingContext::CreateInGameToLobby());
    co_yield LoadSceneContext(GameContextType::Lobby, false);
}

platform::FrameRoutine GameManager::LoadInGameSceneContext(QARVO::Play::GamePlayData data, bool /*showLoading*/) {
    if (currentSceneContext_ && AbstractSceneContext::IsLoading) co_return;
    // Stored only after the check above, so a refused request cannot replace the data of a battle
    // that is still loading; EnterContext reads it later.
    _gamePlaySceneContext.SetData(std::move(data));
    ShowLoading(LoadingContext::CreateLobbyToInGame());
    co_yield LoadSceneContext(GameContextType::GamePlay, false);
}

platform::FrameRoutine GameManager::LoadSceneContext(GameContextType type, bool firstTimeLoading) {
    if (AbstractSceneContext::IsLoading) co_return;
    IsLeavingCurrentScene = true;
    // Popups close while the old scene's canvases are still set; the battle context forgets them
    // in LeaveContext.
    UI::BasePopup::CloseAllPopup();
    if (currentSceneContext_) co_yield currentSceneContext_->LeaveContext();
    IsLeavingCurrentScene = false;
    AbstractSceneContext* target = nullptr;
    if (type == GameContextType::GamePlay) target = &_gamePlaySceneContext;
    if (type == GameContextType::Lobby) target = &_lobbySceneContext;
    if (!target) co_return;
    currentSceneContext_ = target;
    target->SetGame(GameContext::Current());
    co_yield target->DoLoadSceneAsync(firstTimeLoading);
}

void GameManager::RecoverFromFailedSwitch(GameContextType type, const std::string& failure) {
    platform::Log::Error("The switch to " + std::string(platform::EnumName(type)) + " failed: " + failure);
    // A failed battle starts the return routine, which gives up at once if the current context
    // still counts as loading, so IsLoading must be down by the time it runs. A failed lobby is
    // only logged; retrying here could repeat without end.
    if (type != GameContextType::Lobby) StartRoutine(LoadInGameToLobbySceneContext());
}
