/*
 * Sets up the account service for tests with its outside effects replaced by recorders. SetUp
 * signs the player in, the first call of Service() installs the recorders and builds the service,
 * and the test then reads the lists and counters. The recorders sit in a process-wide object, so
 * TearDown has to remove them. LogInBus is separate: a test that wants to see log-in events
 * creates one and reads what it collected.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/asset/entry_to_lobby_step.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/account_params.h"
#include "player/db/auth.h"
#include "services/account/account_service.h"
#include "services/mail/mail_service.h"
#include "services/neighbours/service_neighbours.h"
#include "services/requests/request_fixture.h"
#include "services/tutorial/user_log_service.h"

// Hears the log-in's announcement.
class LogInBus : public QARVO::EventDisp::EventSubscriber {
public:
    // The dispatcher is a singleton that outlives this object, so registration has to end with the
    // object's lifetime.
    LogInBus() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~LogInBus() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        // The list is built once and shared by all instances; the handler receives the bus it is
        // called for, so each keeps its own events.
        static const QARVO::EventDisp::EventHandlerList handlers = QARVO::EventDisp::EventHandlerList().On(
            QARVO::EventDisp::EventDpType::OnLogInCompleted,
            [](LogInBus& self, std::shared_ptr<QARVO::EventDisp::OnLogInCompletedParam> param) { self.logIns.push_back(param); });
        return handlers;
    }

    std::vector<std::shared_ptr<QARVO::EventDisp::OnLogInCompletedParam>> logIns;
};

// The account service of the signed-in player of account 7 on a device whose sign-in id is "abc",
// with every neighbour recorded: the boxes shown (OK runs their action), quits, popups, analytics.
class AccountTest : public RequestTest {
protected:
    using AccountService = QARVO::Server::Service::AccountService;

    void SetUp() override {
        // The base runs first, because the sign-in id read from MyInfo a few lines below should
        // come from its set-up.
        RequestTest::SetUp();
        auto auth = std::make_shared<QARVO::Model::DB::Auth>();
        auth->AuthId = "abc";
        auth->AuthOidAccount = MyInfo::AuthOidAccount();
        MyInfo::SetAuth(auth);
        MyInfo::DeviceId() = "abc";
    }
    void TearDown() override {
        // The service goes before the hooks it was built with. The hooks must go before the
        // fixture does, as they capture this and would otherwise point at a destroyed test.
        service.reset();
        QARVO::Server::Service::ServiceNeighbours::Installed() = {};
        RequestTest::TearDown();
    }

    QARVO::Server::Service::AccountSources Neighbours() {
        auto& shown = QARVO::Server::Service::ServiceNeighbours::Installed();
        shown.ShowMessageBox = [this](std::string message, std::function<void()> onOk) {
            boxes.push_back(message);
            // Showing a box does not run its action. The action is stored at the same index as the
            // message, so a test presses OK on box i by calling okActions[i].
            okActions.push_back(std::move(onOk));
        };
        shown.Quit = [this] { ++quits; };
        shown.ShowRewardPopup = [this](auto, auto) { ++rewardPopups; };
        shown.ShowLevelUpRewardPopup = [this](auto) { ++levelUpPopups; };
        shown.LogEvent = [this](const std::string& name) { events.push_back(name); };
        QARVO::Server::Service::AccountSources hooks;
        hooks.SetFriend = [this] {
            ++profilesPublished;
            // An already finished task lets the service continue at once, with no friend request
            // made.
            return platform::Task<void>::CompletedTask();
        };
        return hooks;
    }
    AccountService& Service() {
        // Built on first use, so a test can still change the player or device before that; later
        // calls return the same service.
        if (!service) service = std::make_unique<AccountService>(clock, mail, userLogs, Neighbours());
        return *service;
    }

    // Declared before the service that is built with them, so they are destroyed after it.
    QARVO::Server::Service::MailService mail{clock};
    QARVO::Server::Service::UserLogService userLogs{clock};
    std::unique_ptr<AccountService> service;
    std::vector<std::string> boxes;
    std::vector<std::function<void()>> okActions;
    std::vector<std::string> events;
    int quits = 0;
    int rewardPopups = 0;
    int levelUpPopups = 0;
    int profilesPublished = 0;
};
