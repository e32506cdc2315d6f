/*
 * Registers itself with the event dispatcher for as long as it lives and counts the mail and
 * patrol reward events, so a test creates one before the claim and reads the counters after it.
 */
#pragma once

#include <memory>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/event_record.h"

// Counts the claims' announcements.
class ClaimBus : public QARVO::EventDisp::EventSubscriber {
public:
    ClaimBus() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~ClaimBus() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        using QARVO::EventDisp::EventDpType;
        using QARVO::EventDisp::EventParamType;
        // Built once and shared by all instances; this works because each handler gets its
        // subscriber as self and captures nothing.
        static const QARVO::EventDisp::EventHandlerList handlers =
            QARVO::EventDisp::EventHandlerList()
                .On(EventDpType::OnMailReceive, [](ClaimBus& self, std::shared_ptr<EventParamType>) { ++self.mailReceived; })
                .On(EventDpType::OnPatrolReward, [](ClaimBus& self, std::shared_ptr<EventParamType>) { ++self.patrolRewards; });
        return handlers;
    }

    int mailReceived = 0;
    int patrolRewards = 0;
};
