#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/event/stack_point_event_service.h"
#include "player/db/log_and_progress.h"
#include "services/internal/progress_key.h"
#include "services/support/claims_fixture.h"

namespace {

using QARVO::EventDisp::EventDpType;
using QARVO::Server::Service::StackPointEventService;

// The running stack-point event "7" counts defeated monsters ("Event_Kill_Monster_7") and has steps
// at 10 (3000 gold), 30 (50 gems) and 60 (8000 gold and two weapon scrolls); "8" is over.
class StackPointRewardsTest : public ClaimsTest {
protected:
    static constexpr const char* kPoints = "Event_Kill_Monster_7";
    static constexpr const char* kTaken = "StackPoint_7";

    void Receive(const std::string& eventId) { Run(service.ReceiveRewards(eventId)); }

    StackPointEventService service{clock};
};

// Monsters defeated in play raise the running event's points, and only its.
TEST_P(StackPointRewardsTest, DefeatedMonstersAreTheRunningEventsPoints) {
    auto batch = Batch();
    QARVO::Server::InternalService::LogAndProgress logAndProgress;
    logAndProgress.AddChangeProgress(QARVO::Server::ProgressKey::Kill_Monster, 12);
    logAndProgress.Execute(batch, clock);
    Commit(batch);
    EXPECT_EQ(CachedValue(kPoints), 12u);
    EXPECT_EQ(StoredValue(kPoints), 12u);
    EXPECT_EQ(CachedValue("Event_Kill_Monster_8"), 0u);
}

// One claim takes every reached step not taken yet, in one popup; the next claim takes only the
// steps reached since, and a repeated one nothing.
TEST_P(StackPointRewardsTest, AClaimTakesEachReachedStepOnce) {
    SetGold(0);
    SetCounter(kPoints, 35);
    Receive("7");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(MoneyIn(popups[0].get(), MoneyType::Gold), 3000);
    EXPECT_EQ(MoneyIn(popups[0].get(), MoneyType::Jewel), 50);
    EXPECT_EQ(Gold(), 3000);
    EXPECT_EQ(Rewarded(kTaken), 30u);
    EXPECT_EQ(StoredRewarded(kTaken), 30u);
    EXPECT_EQ(announced.Count(EventDpType::OnRewardEvent), 1u);
    EXPECT_FALSE(StackPointEventService::HasReceivable(*(*StaticInfo::Instance().EventInfo)["7"]));

    Receive("7");
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(Gold(), 3000);

    SetCounter(kPoints, 70);
    Receive("7");
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(MoneyIn(popups[1].get(), MoneyType::Gold), 8000);
    EXPECT_EQ(ConsumeIn(popups[1].get(), "mat_sc_Weapon"), 2);
    EXPECT_EQ(MoneyIn(popups[1].get(), MoneyType::Jewel), 0);
    EXPECT_EQ(Gold(), 11000);
    EXPECT_EQ(StoredRewarded(kTaken), 60u);
    EXPECT_EQ(announced.Count(EventDpType::OnRewardEvent), 2u);
}

// Refusals grant nothing, mark nothing and announce nothing.
TEST_P(StackPointRewardsTest, ClaimsWithoutAReachedStepOrRunningEventAreRefused) {
    struct Case {
        const char* name;
        const char* event;
        const char* pointsKey;
        uint64_t points;
        uint64_t taken;
    };
    const std::vector<Case> cases = {
        {"no step reached", "7", kPoints, 9, 0},
        {"every reached step taken", "7", kPoints, 59, 30},
        {"the event is over", "8", "Event_Kill_Monster_8", 10, 0},
        {"not a stack-point event", "Event_Festival", "Event_Kill_Monster_Event_Festival", 100, 0},
        {"no such event", "99", kPoints, 100, 0},
    };
    SetGold(0);
    for (const Case& c : cases) {
        SetCounter(c.pointsKey, c.points);
        SetCounter(std::string("StackPoint_") + c.event, 0, c.taken);
        Receive(c.event);
        EXPECT_TRUE(popups.empty()) << c.name;
        EXPECT_EQ(Gold(), 0) << c.name;
        EXPECT_EQ(Rewarded(std::string("StackPoint_") + c.event), c.taken) << c.name;
        EXPECT_EQ(announced.Count(EventDpType::OnRewardEvent), 0u) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, StackPointRewardsTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
