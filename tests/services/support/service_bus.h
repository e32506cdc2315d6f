/*
 * Records two kinds of announcement from the event dispatcher for tests to read back. A ServiceBus
 * listens from construction to destruction, so it must exist before the service call whose
 * announcements a test checks.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/account_params.h"
#include "foundation/event_disp/params/reward_params.h"

// Hears what the services announce: each sign-in outcome and each batch of changed counter keys.
class ServiceBus : public QARVO::EventDisp::EventSubscriber {
public:
    ServiceBus() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~ServiceBus() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        using QARVO::EventDisp::EventDpType;
        // Shared by all instances, since each handler reaches its own bus through self.
        static const QARVO::EventDisp::EventHandlerList handlers =
            QARVO::EventDisp::EventHandlerList()
                .On(EventDpType::OnUpdateAuthCompleted,
                    [](ServiceBus& self, std::shared_ptr<QARVO::EventDisp::OnUpdateAuthCompleted> param) {
                        // True marks a sign-in that made a new user.
                        self.signIns.push_back(param->IsNewUser);
                    })
                .On(EventDpType::OnProgressChanged,
                    [](ServiceBus& self, std::shared_ptr<QARVO::EventDisp::OnProgressChangedParam> param) {
                        // Keeps one inner list per announcement, so two announcements of one key
                        // each stay distinct from one announcement of two keys.
                        self.progressChanges.push_back(param->ChangedProcessKey);
                    });
        return handlers;
    }

    std::vector<bool> signIns;
    std::vector<std::vector<std::string>> progressChanges;
};
