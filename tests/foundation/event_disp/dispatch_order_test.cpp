/*
 * Tests in which order the event bus calls its subscribers, and when changes to the subscriptions
 * take effect. A cast of named recorders registers with the process-wide dispatcher, and each Send
 * returns the names that heard something, in order. Handlers installed on a recorder change
 * subscriptions or send again while a dispatch is running. Such changes wait until the outermost
 * dispatch ends, so a test usually compares one send with the next.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "tests/foundation/event_disp/recorder.h"

namespace QARVO::EventDisp::testing {
namespace {

using Names = std::vector<std::string>;

// "+D" registers D, "-B" unregisters B, "xB" destroys B without unregistering it.
void Apply(RecorderCast& cast, const Names& steps) {
    // The first character selects the action and the rest is the name. A step must not be empty,
    // since substr(1) would then throw.
    for (const std::string& step : steps) {
        std::string name = step.substr(1);
        if (step[0] == '+') cast.Register(name);
        if (step[0] == '-') cast.Unregister(name);
        if (step[0] == 'x') cast.Destroy(name);
    }
}

struct OrderCase {
    const char* description;
    Names before;         // applied outside any dispatch
    std::string actor;    // whose ShowPopup handler applies `during`
    Names during;         // applied inside that handler, during the first send
    Names firstSend;
    Names secondSend;
};

// Each case starts from A, B, C registered in that order and sends ShowPopup twice.
class DispatchOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DispatchOrder, ChangesDuringADispatchWaitForItsEnd) {
    const OrderCase& c = GetParam();
    RecorderCast cast;
    Apply(cast, {"+A", "+B", "+C"});
    Apply(cast, c.before);
    // The handler stays installed for the second send, where applying the steps again would
    // register or unregister twice. The flag outlives both sends because the lambda refers to it.
    bool applied = false;
    if (!c.actor.empty()) cast[c.actor].onShowPopup = [&] {
        if (std::exchange(applied, true)) return;
        Apply(cast, c.during);
    };

    EXPECT_EQ(cast.Send(EventDpType::ShowPopup), c.firstSend);
    EXPECT_EQ(cast.Send(EventDpType::ShowPopup), c.secondSend);
}

// Freed places work as a stack. Queued "-A", "-B", "+D", "+E" frees place 0, then 1; D takes 1, E
// takes 0, giving E, D, C. With "-B" before "-A" the order of freeing is reversed, giving D, E, C.
INSTANTIATE_TEST_SUITE_P(
    Bus, DispatchOrder,
    ::testing::Values(
        OrderCase{"registration order", {}, "", {}, {"A", "B", "C"}, {"A", "B", "C"}},
        OrderCase{"D takes the place B left", {}, "A", {"-B", "+D"}, {"A", "B", "C"}, {"A", "D", "C"}},
        OrderCase{"added during a send hears the next one", {}, "C", {"+D"}, {"A", "B", "C"}, {"A", "B", "C", "D"}},
        OrderCase{"register then unregister leaves it out", {}, "B", {"+D", "-D"}, {"A", "B", "C"}, {"A", "B", "C"}},
        OrderCase{"queued changes apply in the order asked", {}, "C", {"-A", "-B", "+D", "+E"}, {"A", "B", "C"},
                  {"E", "D", "C"}},
        OrderCase{"unregistered and registered again stays registered", {}, "A", {"-B", "+B"}, {"A", "B", "C"},
                  {"A", "B", "C"}},
        OrderCase{"freed places are reused latest first", {"-B", "-A", "+D", "+E"}, "", {}, {"D", "E", "C"},
                  {"D", "E", "C"}},
        OrderCase{"destroyed during a send is skipped", {}, "A", {"-B", "xB"}, {"A", "C"}, {"A", "C"}},
        OrderCase{"destroyed without unregistering is skipped", {"xB"}, "", {}, {"A", "C"}, {"A", "C"}},
        OrderCase{"destroyed while queued for registration is never added", {}, "A", {"+D", "xD"}, {"A", "B", "C"},
                  {"A", "B", "C"}}),
    [](const auto& info) {
        // Test names may hold letters, digits and underscores, so the spaces in a description are
        // replaced.
        std::string name = info.param.description;
        for (char& c : name) {
            // The cast matters because isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST(Bus, NestedSendsSeeTheTableAsItWasWhenTheOutermostBegan) {
    RecorderCast cast;
    Apply(cast, {"+A", "+B"});
    // When the nested send starts, D is already queued for adding and B for removal, yet
    // EnterLobby still goes to A and B. B then also gets the outer ShowPopup.
    cast["A"].onShowPopup = [&] {
        Apply(cast, {"+D", "-B"});
        EventDispatcher::Instance().SendMessage(EventDpType::EnterLobby);
    };

    EXPECT_EQ(cast.Send(EventDpType::ShowPopup), (Names{"A", "A:EnterLobby", "B:EnterLobby", "B"}));
    cast["A"].onShowPopup = nullptr;
    EXPECT_EQ(cast.Send(EventDpType::EnterLobby), (Names{"A:EnterLobby", "D:EnterLobby"}));
}

TEST(Bus, ASendNobodyRegisteredForDoesNotApplyTheEnclosingQueue) {
    RecorderCast cast;
    Apply(cast, {"+A"});
    cast["A"].onShowPopup = [&] {
        cast.Register("D");
        // No recorder listens to this event. If its early end applied the queue, D would already
        // hear the EnterLobby sent next.
        EventDispatcher::Instance().SendMessage(EventDpType::OnScreenEffectFadeIn);
        EventDispatcher::Instance().SendMessage(EventDpType::EnterLobby);
    };

    EXPECT_EQ(cast.Send(EventDpType::ShowPopup), (Names{"A", "A:EnterLobby"}));
    EXPECT_EQ(cast.Send(EventDpType::EnterLobby), (Names{"A:EnterLobby", "D:EnterLobby"}));
}

TEST(Bus, AfterReleaseEarlierSubscribersHearNothingUntilTheyRegisterAgain) {
    RecorderCast cast;
    Apply(cast, {"+A"});
    EventDispatcher::Instance().Release();

    EXPECT_EQ(cast.Send(EventDpType::ShowPopup), Names{});
    // Unregistering after a release must be harmless, and the new registration makes A heard
    // again.
    cast.Unregister("A");
    cast.Register("A");
    EXPECT_EQ(cast.Send(EventDpType::ShowPopup), Names{"A"});
}

TEST(Bus, ReleasingTheBusInsideAHandlerLetsTheDispatchFinish) {
    RecorderCast cast;
    Apply(cast, {"+A", "+B"});
    // B still hears the running send although the bus was released before its turn. Afterwards A
    // and B are gone, while D, registered after the release, remains.
    cast["A"].onShowPopup = [&] {
        EventDispatcher::Instance().Release();
        cast.Register("D");
    };

    EXPECT_EQ(cast.Send(EventDpType::ShowPopup), (Names{"A", "B"}));
    EXPECT_EQ(cast.Send(EventDpType::ShowPopup), Names{"D"});
}

}  // namespace
}  // namespace QARVO::EventDisp::testing
