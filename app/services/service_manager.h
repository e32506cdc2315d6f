#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/services/player_services.h"
#include "foundation/asset/entry_to_lobby_step.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/account_params.h"
#include "foundation/singleton.h"
#include "platform/async/task.h"
#include "platform/scene/frame_routine.h"
#include "services/account/auth_service.h"
#include "services/base_service.h"
#include "services/growth/equipment_service.h"
#include "services/growth/relic_service.h"
#include "services/growth/rune_service.h"

// The registry of the client services and the login chain that turns a platform sign-in into a
// filled player cache: the device identity, one auth request, the account load (OnLogInCompleted),
// MyInfo filled, then the login-done callback.
//
// A login that fails is reported (ReportLoginFailure, or a chain that has not completed long after
// its request) through the failure callback, and RetryLogin runs the request again. Main thread only.
class ServiceManager : public Singleton<ServiceManager>, public QARVO::EventDisp::EventSubscriber {
public:
    using Action = std::function<void()>;
    using Failure = std::function<void(const std::string& reason)>;
    // Loads the account and every player collection after the sign-in record, reporting the
    // entry-to-lobby steps through the callback, and ends by sending OnLogInCompleted.
    using AccountLogIn = std::function<void(bool isNewUser, std::function<void(EntryToLobbyStep)> onEntryToLobbyStep)>;

    ServiceManager();
    ~ServiceManager() override;

    std::unique_ptr<QARVO::Server::Service::AuthService> AuthService;
    std::unique_ptr<QARVO::Server::Service::EquipmentService> EquipmentService;
    std::unique_ptr<QARVO::Server::Service::RuneService> RuneService;
    std::unique_ptr<QARVO::Server::Service::RelicService> RelicService;
    // The signed-in player's services, made when the sign-in record is known.
    std::unique_ptr<PlayerServices> Player;
    bool EnterLobbyRoutineDone = true;

    // Replaces the account step (the player services' log-in), for tools and tests.
    static void SetAccountLogIn(AccountLogIn logIn);

    bool IsPlayerReady() const { return _isPlayerReady; }
    bool IsLoginFailed() const { return failed_; }
    const std::vector<QARVO::Server::BaseService*>& Services() const { return _services; }

    void PrepareService(Action onLoginDone, Failure onLoginFailed = {});
    void InitService();
    // Resolves the device identity and sends the auth request after the delay.
    platform::Task<void> TryLogin(int retryCount, float delaySecond);
    // The last failed login, asked again.
    void RetryLogin();
    void ReportLoginFailure(const std::string& reason);
    static std::string GetDeviceId();
    void SetServiceReady();

    void OnUpdateAuthCompleted(std::shared_ptr<QARVO::EventDisp::OnUpdateAuthCompleted> param);
    void OnLogInCompleted(std::shared_ptr<QARVO::EventDisp::OnLogInCompletedParam> param);

    void Release() override;
    const QARVO::EventDisp::EventHandlerList& Handlers() const override;

    // A chain that has not completed this long (wall-clock seconds) after its auth request is taken
    // as failed; tests shorten it.
    inline static double kLoginAnswerSeconds = 60;

private:
    platform::FrameRoutine DelayLogin(int retryCount, float delaySecond, unsigned attempt);

    std::vector<QARVO::Server::BaseService*> _services;
    Action _onLoginDone;
    Failure onLoginFailed_;
    bool _isPlayerReady = false;
    // The bus this registry listens on, kept so that it can leave it at process exit too, when the static instances
    // go in no set order and the bus's own may already be gone.
    std::shared_ptr<QARVO::EventDisp::EventDispatcher> subscribedTo_;
    bool loginDone_ = false;
    bool failed_ = false;
    unsigned attempt_ = 0;
};

// Releases every manager, the event bus, the registry, the texts and the design data, then loads the
// entry scene again so that start-up runs from the beginning.
class ServiceProvider {
public:
    static void ReleaseAllAndRestart();
};
