/*
 * Drives the login as a chain of a frame routine, bus events and callbacks. PrepareService
 * subscribes to the bus and starts DelayLogin, which sends the auth request and then only watches
 * the time. OnUpdateAuthCompleted builds the player's services and starts the account load, and
 * OnLogInCompleted fills the player cache and calls back. loginDone_ and failed_ let the first
 * outcome of an attempt stand, while attempt_ retires the routines of earlier attempts.
 * ReleaseAllAndRestart takes everything down and returns to the entry scene.
 */
#include "app/services/service_manager.h"

#include <chrono>
#include <utility>

#include "app/current_loading_context.h"
#include "app/entry/social_login.h"
#include "app/game_manager.h"
#include "data/store/static_info.h"
#include "foundation/coroutine_manager.h"
#include "foundation/locale/locale_manager.h"
#include "foundation/locale/system_language_extension.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/core/log.h"
#include "platform/locale/device_language.h"
#include "platform/online/device_identity.h"
#include "platform/scene/game_loop.h"
#include "player/my_info/my_info.h"
#include "services/analytics/cloudvane_analytics_manager.h"

namespace {

using QARVO::EventDisp::EventDispatcher;
using QARVO::EventDisp::EventDpType;

// A function-local static is made on first use, so a replacement can be installed before the
// registry exists.
ServiceManager::AccountLogIn& InstalledAccountLogIn() {
    static ServiceManager::AccountLogIn logIn;
    return logIn;
}

// The sign-in sets the game manager's clock.
QARVO::Server::Service::ServerClockHook GameManagerClock() {
    // The hooks look up the game manager at each call and hold no pointer to it.
    return QARVO::Server::Service::ServerClockHook{
        [] { return GameManager::Instance().UseLocalTime; },
        [](platform::DateTime utc, double offset) { GameManager::Instance().SetServerUtcTime(utc, offset); },
        [] { return GameManager::Instance().ServerTime().Utc; }};
}

}  // namespace

// Building the registry reaches for the game manager, since these services take its clock.
ServiceManager::ServiceManager()
    : AuthService(std::make_unique<QARVO::Server::Service::AuthService>(GameManagerClock())),
      EquipmentService(std::make_unique<QARVO::Server::Service::EquipmentService>(GameManager::Instance().ServerTime())),
      RuneService(std::make_unique<QARVO::Server::Service::RuneService>(GameManager::Instance().ServerTime())),
      RelicService(std::make_unique<QARVO::Server::Service::RelicService>(GameManager::Instance().ServerTime())) {}

ServiceManager::~ServiceManager() {
    if (subscribedTo_) subscribedTo_->Unregister(*this);
}

void ServiceManager::SetAccountLogIn(AccountLogIn logIn) { InstalledAccountLogIn() = std::move(logIn); }

const QARVO::EventDisp::EventHandlerList& ServiceManager::Handlers() const {
    static const QARVO::EventDisp::EventHandlerList handlers =
        QARVO::EventDisp::EventHandlerList()
            .On(EventDpType::OnUpdateAuthCompleted, &ServiceManager::OnUpdateAuthCompleted)
            .On(EventDpType::OnLogInCompleted, &ServiceManager::OnLogInCompleted);
    return handlers;
}

// May be called again: the subscription is made once, while the callbacks are replaced. They are
// stored before the login starts, so that its outcome finds them.
void ServiceManager::PrepareService(Action onLoginDone, Failure onLoginFailed) {
    ReportEntryToLobbyStep(EntryToLobbyStep::Entry_20_Login);
    if (!subscribedTo_) {
        subscribedTo_ = EventDispatcher::Shared();
        subscribedTo_->Register(*this);
    }
    _onLoginDone = std::move(onLoginDone);
    onLoginFailed_ = std::move(onLoginFailed);
    CloudvaneAnalyticsManager::Instance().Init();
    InitService();
    platform::FireAndForget(TryLogin(0, 0), "the login");
}

// Puts the list back to the four services that need no signed-in player; OnUpdateAuthCompleted
// adds the others. The list owns nothing.
void ServiceManager::InitService() {
    _services = {AuthService.get(), EquipmentService.get(), RuneService.get(), RelicService.get()};
    for (QARVO::Server::BaseService* service : _services) service->Init();
}

// Clears the last outcome and raises attempt_, which makes older routines stop. If attempt 1 is
// still waiting when attempt 2 starts, it sees 1 != 2 on its next turn and ends.
platform::Task<void> ServiceManager::TryLogin(int retryCount, float delaySecond) {
    MyInfo::DeviceId() = GetDeviceId();
    loginDone_ = false;
    failed_ = false;
    CoroutineManager::Instance().StartRoutine(DelayLogin(retryCount, delaySecond, ++attempt_));
    co_return;
}

// Works only after a reported failure. Once TryLogin has cleared failed_, further calls do nothing
// until the new attempt fails too.
void ServiceManager::RetryLogin() {
    if (!failed_) return;
    platform::FireAndForget(TryLogin(0, 0), "the login");
}

// A stored identity wins over the social one: stored "A" with social "B" gives "A". With nothing
// stored, "B" is returned but not saved here, whereas a fresh device identity is saved for the
// next run.
std::string ServiceManager::GetDeviceId() {
    const std::string social = EntryPoint::SocialLogin::SocialUserId.value_or("");
    if (social.empty()) {
        // A device identity kept from an earlier run stays the player's identity.
        const std::string stored = PlayerPrefsManager::Get<std::string>(PlayerPrefsKey::User::AuthId, "");
        if (!stored.empty()) return stored;
        const std::string device = platform::online::DeviceUniqueIdentifier();
        PlayerPrefsManager::Set(PlayerPrefsKey::User::AuthId, device);
        return device;
    }
    const std::string stored = PlayerPrefsManager::Get<std::string>(PlayerPrefsKey::User::AuthId, "");
    return !stored.empty() && stored != social ? stored : social;
}

// Waits at least one frame even without a delay, so the request is not sent from within the
// caller's own call.
platform::FrameRoutine ServiceManager::DelayLogin(int /*retryCount*/, float delaySecond, unsigned attempt) {
    if (delaySecond > 0) co_yield platform::WaitSeconds{delaySecond};
    else co_yield platform::WaitNextFrame{};
    // A newer attempt may have started during the wait; without this check both would send an auth
    // request.
    if (attempt != attempt_) co_return;
    QARVO::Model::Service::AuthReq request(MyInfo::DeviceId());
    request.Country = SystemLanguageExtension::GetCountry(platform::DeviceLanguage());
    if (request.AuthId.empty()) {
        ReportLoginFailure("the device has no identity");
        co_return;
    }
    AuthService->CheckAuth(std::move(request));
    ReportEntryToLobbyStep(EntryToLobbyStep::Entry_21_Login_Auth);
    // Measured on the wall clock: it bounds the wait for outside answers, whatever pace the frames run at.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kLoginAnswerSeconds);
    // The answers arrive through the event handlers, so this loop only enforces the deadline. It
    // ends without a report once the attempt is settled or replaced.
    while (attempt == attempt_ && !loginDone_ && !failed_) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ReportLoginFailure("the store did not answer the login");
            co_return;
        }
        co_yield platform::WaitNextFrame{};
    }
}

// The first outcome stands, so a late timeout cannot undo a finished login. failed_ is set before
// the callback runs, which lets the callback itself call RetryLogin.
void ServiceManager::ReportLoginFailure(const std::string& reason) {
    if (loginDone_ || failed_) return;
    failed_ = true;
    platform::Log::Error("The login failed: " + reason);
    if (onLoginFailed_) onLoginFailed_(reason);
}

void ServiceManager::OnUpdateAuthCompleted(std::shared_ptr<QARVO::EventDisp::OnUpdateAuthCompleted> param) {
    // An answer that comes after the failure was reported is dropped, until a retry clears the
    // flag.
    if (failed_) return;
    const AccountLogIn& installed = InstalledAccountLogIn();
    auto onStep = [](EntryToLobbyStep step) { ReportEntryToLobbyStep(step); };
    // A missing param counts as a returning player.
    const bool isNewUser = param && param->IsNewUser;
    // An installed account step takes over completely: Player is not built, and the step has to
    // send OnLogInCompleted itself.
    if (installed) {
        installed(isNewUser, onStep);
        return;
    }
    // The shared profiles and rankings are read under the paths the sign-in settled.
    Player = std::make_unique<PlayerServices>(GameManager::Instance().ServerTime());
    // Replacing Player destroyed any earlier set, and the list may still point into it after a
    // previous sign-in, so it is rebuilt from the start.
    _services = {AuthService.get(), EquipmentService.get(), RuneService.get(), RelicService.get()};
    for (QARVO::Server::BaseService* service : Player->All()) {
        service->Init();
        _services.push_back(service);
    }
    // Comes after the loop because the log-in works with services that must have had their Init.
    Player->Account.LogIn(isNewUser, onStep);
}

// Fills the cache before the callback, which can then read it. A repeated message is ignored, so
// the callback runs once per attempt.
void ServiceManager::OnLogInCompleted(std::shared_ptr<QARVO::EventDisp::OnLogInCompletedParam> param) {
    if (failed_ || loginDone_ || !param) return;
    MyInfo::FillAtLogIn(*param, GameManager::Instance().ServerTime());
    loginDone_ = true;
    if (_onLoginDone) _onLoginDone();
}

void ServiceManager::SetServiceReady() {
    // Set before the message goes out, so that handlers asking IsPlayerReady get true.
    _isPlayerReady = true;
    EventDispatcher::Instance().SendMessage(EventDpType::ServiceReady);
    if (LoadingContext* loading = CurrentLoadingContext()) loading->OnServiceReady();
}

// Emptying subscribedTo_ keeps the destructor from unregistering a second time. The base release
// comes last, so that nothing here touches the object after it.
void ServiceManager::Release() {
    _onLoginDone = nullptr;
    onLoginFailed_ = nullptr;
    EnterLobbyRoutineDone = true;
    if (subscribedTo_) subscribedTo_->Unregister(*this);
    subscribedTo_.reset();
    Singleton::Release();
}

// Releases the scene components before the bus and the registry. Without a game loop the rest is
// still released, but no component is destroyed and no scene is loaded.
void ServiceProvider::ReleaseAllAndRestart() {
    platform::Log::Info("--------------------------------------[ServiceProvider] ReleaseAllAndRestart --------------------------------------");
    GameManager::Release();
    if (platform::GameLoop::Exists()) {
        for (ISingletonComponent* singleton : platform::GameLoop::Current().GetSceneManager().FindAll<ISingletonComponent>())
            platform::Destroy(singleton->Owner());
    }
    EventDispatcher::Instance().Release();
    // The check avoids creating a registry just to release it, which would also call up the game
    // manager released above.
    if (ServiceManager::IsInit()) ServiceManager::Instance().Release();
    LocaleManager::Instance().Release();
    StaticInfo::UnInit();
    if (platform::GameLoop::Exists()) platform::GameLoop::Current().GetSceneManager().LoadScene("EntryScene");
}
