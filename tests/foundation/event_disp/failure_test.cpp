/*
 * Covers what the event bus does when a handler throws or a registration is refused. An exception
 * from a handler is logged and ends the dispatch it happened in, without reaching the sender. A
 * duplicate registration throws to its caller when made outside a dispatch, but is logged when it
 * was queued during one. The tests read the captured log together with the order in which
 * recorders were called.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "tests/foundation/event_disp/recorder.h"

namespace QARVO::EventDisp::testing {
namespace {

using Names = std::vector<std::string>;

TEST(BusFailure, TheFirstFailingHandlerEndsOnlyItsOwnDispatch) {
    RecorderCast cast;
    for (const char* name : {"A", "B", "C"}) cast.Register(name);
    bool failed = false;
    cast["B"].onShowPopup = [&] {
        // Throws on the first call and stays quiet later, so the second send can show that the bus
        // still reaches all three.
        if (!std::exchange(failed, true)) throw std::runtime_error("popup template missing");
    };
    platform::ScopedLogCapture log;

    // B is listed because it was called before it threw; C comes after the failure and is skipped.
    EXPECT_EQ(cast.Send(EventDpType::ShowPopup), (Names{"A", "B"}));
    // One failure writes two entries, first the event, then the exception's type and text.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "Exception occured : ShowPopup, ");
    EXPECT_EQ(log.Entries()[1].message, "std::runtime_error: popup template missing");
    EXPECT_EQ(cast.Send(EventDpType::ShowPopup), (Names{"A", "B", "C"}));
}

TEST(BusFailure, AFailureInANestedSendEndsOnlyTheNestedDispatch) {
    RecorderCast cast;
    for (const char* name : {"A", "B", "C"}) cast.Register(name);
    cast["A"].onShowPopup = [] { EventDispatcher::Instance().SendMessage(EventDpType::EnterLobby); };
    cast["B"].onEnterLobby = [] { throw std::runtime_error("lobby view gone"); };
    platform::ScopedLogCapture log;

    // B's exception costs C its EnterLobby, but A's handler returns normally from the nested send,
    // so the outer ShowPopup goes on to B and C.
    EXPECT_EQ(cast.Send(EventDpType::ShowPopup), (Names{"A", "A:EnterLobby", "B:EnterLobby", "B", "C"}));
    EXPECT_TRUE(log.Contains("Exception occured : EnterLobby, "));
}

TEST(BusFailure, ADuplicateRegistrationOutsideADispatchReachesTheCaller) {
    RecorderCast cast;
    cast.Register("A");

    try {
        cast.Register("A");
        FAIL() << "the second registration was accepted";
    } catch (const DuplicateHandlerError& error) {
        EXPECT_STREQ(error.what(), "Already EventHandler[A] registered, ShowPopup");
    }
    // A is heard once, so the refused attempt neither removed the first registration nor added
    // another.
    EXPECT_EQ(cast.Send(EventDpType::ShowPopup), Names{"A"});
}

// A class that names one event twice: the handlers before the second entry stay registered.
class DoubleBooked : public EventSubscriber {
public:
    // The order of the list decides the outcome: entries are registered one by one, and the second
    // ShowPopup is where it stops.
    const EventHandlerList& Handlers() const override {
        static const EventHandlerList handlers = EventHandlerList()
                                                     .On(EventDpType::EnterLobby, &DoubleBooked::Heard)
                                                     .On(EventDpType::ShowPopup, &DoubleBooked::Heard)
                                                     .On(EventDpType::ShowPopup, &DoubleBooked::Heard)
                                                     .On(EventDpType::LeaveLobby, &DoubleBooked::Heard);
        return handlers;
    }
    int heard = 0;

private:
    void Heard(const std::shared_ptr<EventParamType>&) { ++heard; }
};

TEST(BusFailure, AClassNamingOneEventTwiceKeepsTheHandlersBeforeTheSecond) {
    // The dispatcher is shared by the whole process, so subscriptions left from elsewhere are
    // dropped before counting.
    EventDispatcher::Instance().Release();
    DoubleBooked subscriber;

    EXPECT_THROW(EventDispatcher::Instance().Register(subscriber), DuplicateHandlerError);
    for (auto event : {EventDpType::EnterLobby, EventDpType::ShowPopup, EventDpType::LeaveLobby}) {
        EventDispatcher::Instance().SendMessage(event);
    }
    // EnterLobby and the first ShowPopup count one each. LeaveLobby adds nothing, because it
    // stands after the entry that failed.
    EXPECT_EQ(subscriber.heard, 2);
    EventDispatcher::Instance().Release();
}

TEST(BusFailure, AQueuedRegistrationThatFailsIsLoggedAndTheOtherQueuedChangesStillApply) {
    RecorderCast cast;
    for (const char* name : {"A", "B", "C", "D"}) cast.Register(name);
    bool queued = false;
    cast["A"].onShowPopup = [&] {
        if (std::exchange(queued, true)) return;
        // D is already registered, so this request is the one that fails when the queue is
        // applied; the two after it must still go through.
        cast.Register("D");
        cast.Register("E");
        cast.Unregister("A");
    };
    platform::ScopedLogCapture log;

    EXPECT_NO_THROW(cast.Send(EventDpType::ShowPopup));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "Already EventHandler[D] registered, ShowPopup");
    // E was queued before A's removal, so no place was free yet and E went to the end.
    EXPECT_EQ(cast.Send(EventDpType::ShowPopup), (Names{"B", "C", "D", "E"}));
    EXPECT_EQ(cast.Send(EventDpType::EnterLobby), (Names{"B:EnterLobby", "C:EnterLobby", "D:EnterLobby", "E:EnterLobby"}));
    // The later sends add no entry, so the failed request was dropped and not tried again.
    EXPECT_EQ(log.Entries().size(), 1u);
}

}  // namespace
}  // namespace QARVO::EventDisp::testing
