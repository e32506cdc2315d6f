/*
 * Covers claiming of daily, achievement, guide, raid and event quests, and the quest reset, on
 * each cloud backend. Progress counters drive it: a counter holds the value reached and the part
 * already rewarded, and a claim pays when the value meets the target and the rewarded part is
 * still below it. A successful claim raises the rewarded part, pays gold and announces itself.
 * Tests set counters directly, run the service and check the cached and stored sides, the popups
 * and the announced events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/static_data/event_mission_tables.h"
#include "data/static_data/quest_tables.h"
#include "data/store/static_info.h"
#include "player/db/time_reward.h"
#include "services/quest/mission_service.h"
#include "services/support/claims_fixture.h"

namespace {

using QARVO::EventDisp::EventDpType;
using QARVO::Server::Service::MissionService;

class MissionClaimTest : public ClaimsTest {
protected:
    const ::GuideQuestInfo* Guide(const std::string& id) { return (*StaticInfo::Instance().GuideQuestInfo)[id]; }
    const ::RaidQuestInfo* Raid(const std::string& id) { return (*StaticInfo::Instance().RaidQuestInfo)[id]; }
    const QARVO::StaticData::EventRewardInfo* Tier(const std::string& id) { return (*StaticInfo::Instance().EventRewardInfo)[id]; }
    const QARVO::StaticData::AchievementEventInfo* EventQuest(const std::string& id) {
        return (*StaticInfo::Instance().AchievementEventInfo)[id];
    }

    MissionService service{clock};
};

TEST_P(MissionClaimTest, ADoneDailyQuestIsClaimedOnceUpToItsTarget) {
    SetCounter("Kill_Monster_Quest_Daily_Kill", 70);
    Run(service.CompleteMission("Daily_Kill"));

    // The rewarded part moves to the target of 50, not to the value of 70. The repeated claim
    // below then finds the target already covered and pays nothing.
    EXPECT_EQ(Rewarded("Kill_Monster_Quest_Daily_Kill"), 50u);
    EXPECT_EQ(StoredRewarded("Kill_Monster_Quest_Daily_Kill"), 50u);
    EXPECT_EQ(StoredValue("Complete_Quest"), 1u);
    EXPECT_EQ(Balance(MoneyType::Gold), 10);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(announced.texts, std::vector<std::string>{"Daily_Kill"});

    Run(service.CompleteMission("Daily_Kill"));
    EXPECT_EQ(Balance(MoneyType::Gold), 10);
    EXPECT_EQ(popups.size(), 1u);
}

TEST_P(MissionClaimTest, ClaimsThatAreNotDueChangeNothing) {
    struct Case {
        const char* description;
        const char* id;
        std::optional<uint64_t> value;
        uint64_t rewarded;
    };
    // The order matters because the cases share one counter: the two without a value must run
    // before the first SetCounter creates it. 49 is one short of the target of 50, and 80 with 50
    // rewarded has been paid already.
    const std::vector<Case> cases{{"unknown id", "No_Such_Quest", std::nullopt, 0},
                                  {"no counter", "Daily_Kill", std::nullopt, 0},
                                  {"below the target", "Daily_Kill", 49, 0},
                                  {"already claimed", "Daily_Kill", 80, 50}};
    for (const auto& c : cases) {
        // An empty value leaves the counter alone, which is how the case of a missing counter is
        // reached.
        if (c.value) SetCounter("Kill_Monster_Quest_Daily_Kill", *c.value, c.rewarded);
        Run(service.CompleteMission(c.id));
        EXPECT_EQ(Balance(MoneyType::Gold), 0) << c.description;
        EXPECT_EQ(Rewarded("Kill_Monster_Quest_Daily_Kill"), c.rewarded) << c.description;
    }
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(announced.events.empty());
    EXPECT_EQ(StoredValue("Complete_Quest"), std::nullopt);
}

TEST_P(MissionClaimTest, AchievementTiersOfOneCounterAreClaimedTierByTier) {
    struct Case {
        std::vector<std::string> order;
        std::vector<uint64_t> rewardedAfter;
        int64_t gold;
    };
    // Both tiers read the same counter, at 60. Claimed upwards they pay 10 and then 100. Claimed
    // downwards, the 50 tier marks 50 as rewarded, which also covers the 10 tier, so that one no
    // longer pays and the total stays at 100.
    const std::vector<Case> cases{{{"Ach_Boss_10", "Ach_Boss_50"}, {10, 50}, 110}, {{"Ach_Boss_50", "Ach_Boss_10"}, {50, 50}, 100}};
    for (const auto& c : cases) {
        SetMoney(MoneyType::Gold, 0);
        // Leaving out the rewarded part sets it back to 0, so the second order does not start from
        // the 50 left by the first.
        SetCounter("Kill_Boss", 60);
        for (size_t i = 0; i < c.order.size(); ++i) {
            Run(service.CompleteMission(c.order[i]));
            EXPECT_EQ(Rewarded("Kill_Boss"), c.rewardedAfter[i]) << c.order[0] << " then " << c.order[i];
        }
        EXPECT_EQ(Balance(MoneyType::Gold), c.gold) << c.order[0];
    }
}

TEST_P(MissionClaimTest, ClaimingAllTakesTheDoneQuestsInOnePopupAndOneEvent) {
    SetCounter("Kill_Monster_Quest_Daily_Kill", 50);
    SetCounter("Kill_Monster_Quest_Daily_Kill_More", 20);
    SetCounter("Kill_Boss", 10);
    Run(service.CompleteAllMission(std::vector<std::string>{"Daily_Kill", "Daily_Kill_More", "Ach_Boss_10"}));

    EXPECT_EQ(Rewarded("Kill_Monster_Quest_Daily_Kill"), 50u);
    EXPECT_EQ(Rewarded("Kill_Monster_Quest_Daily_Kill_More"), 0u);
    EXPECT_EQ(Rewarded("Kill_Boss"), 10u);
    // Two of the three ids are done, at 10 gold each. Daily_Kill_More is skipped at 20 without
    // stopping the quest after it in the list.
    EXPECT_EQ(StoredValue("Complete_Quest"), 2u);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(MoneyIn(popups[0].get(), MoneyType::Gold), 20);
    // The single event carries the first claimed id. The overload that takes a mission kind
    // differs: in the next test it carries the last one.
    EXPECT_EQ(announced.texts, std::vector<std::string>{"Daily_Kill"});
}

TEST_P(MissionClaimTest, ClaimingAKindTakesEveryDoneRowInTableOrderWithoutCountingClaims) {
    SetCounter("Kill_Boss", 60);
    Run(service.CompleteAllMission(::MissionType::Achievement));

    EXPECT_EQ(Rewarded("Kill_Boss"), 50u);
    // 110 proves the order of the rows: taking the 50 tier first would have covered the 10 tier
    // and paid only 100.
    EXPECT_EQ(Balance(MoneyType::Gold), 110);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(announced.texts, std::vector<std::string>{"Ach_Boss_50"});
    EXPECT_EQ(StoredValue("Complete_Quest"), std::nullopt);
}

TEST_P(MissionClaimTest, GuideStepsAreClaimedInOrderAndOnlyOnce) {
    // Both steps have their counters filled from the start, so the refusal of Guide_2 in the first
    // round can only come from the order of the steps.
    SetCounter("Kill_Monster", 5);
    SetCounter("Kill_Boss", 1);
    struct Step {
        const char* guide;
        uint64_t step;
        uint64_t claims;
        int64_t gold;
    };
    // The second step is not due before the first; a repeated first claim is stale.
    const std::vector<Step> steps{{"Guide_2", 1, 0, 0}, {"Guide_1", 2, 1, 10}, {"Guide_1", 2, 1, 10}, {"Guide_2", 3, 2, 110}};
    for (const auto& s : steps) {
        Run(service.CompleteGuideMission(Guide(s.guide)));
        EXPECT_EQ(MissionService::CurrentGuideStep(), s.step) << s.guide;
        EXPECT_EQ(Rewarded("GuideQuest"), s.claims) << s.guide;
        EXPECT_EQ(Balance(MoneyType::Gold), s.gold) << s.guide;
    }
    // The counter's value is the step now open and its rewarded part is the number of claims, so
    // after two claims they stand at 3 and 2.
    EXPECT_EQ(StoredValue("GuideQuest"), 3u);
    EXPECT_EQ(StoredRewarded("GuideQuest"), 2u);
    EXPECT_EQ(announced.texts, (std::vector<std::string>{"Guide_1", "Guide_2"}));
}

TEST_P(MissionClaimTest, RaidQuestsNeedACountedClearAndAreClaimedOnce) {
    // Neither a missing counter nor one that stands at 0 makes Raid_Zero due; a clear has to have
    // been counted.
    Run(service.CompleteRaidMission(Raid("Raid_Zero")));
    SetCounter("MapGroup_Clear_Raid", 0);
    Run(service.CompleteRaidMission(Raid("Raid_Zero")));
    EXPECT_EQ(Balance(MoneyType::Gold), 0);

    SetCounter("MapGroup_Clear_Raid", 3);
    Run(service.CompleteRaidMission(Raid("Raid_Three")));
    Run(service.CompleteRaidMission(Raid("Raid_Three")));
    EXPECT_EQ(Rewarded("MapGroup_Clear_Raid"), 3u);
    EXPECT_EQ(Balance(MoneyType::Gold), 10);
    EXPECT_EQ(announced.texts, std::vector<std::string>{"Raid_Three"});
}

TEST_P(MissionClaimTest, AnEventQuestAddsItsPointsToTheEventCounter) {
    SetCounter("Event_Festival_Use_Gold", 1000);
    Run(service.CompleteEventMission(EventQuest("Festival_Gold")));
    // The repeat must add neither gold nor points: a second payment would raise the event counter
    // from 20 to 40.
    Run(service.CompleteEventMission(EventQuest("Festival_Gold")));

    EXPECT_EQ(StoredValue("Event_Kill_Monster_Event_Festival"), 20u);
    EXPECT_EQ(Rewarded("Event_Festival_Use_Gold"), 1000u);
    EXPECT_EQ(Balance(MoneyType::Gold), 10);
    EXPECT_EQ(announced.Count(EventDpType::OnCompleteEventMission), 1u);
    EXPECT_EQ(announced.texts, std::vector<std::string>{"Festival_Gold"});
}

TEST_P(MissionClaimTest, AnEventPointTierIsClaimedOnceItsPointsAreReached) {
    struct Step {
        const char* tier;
        uint64_t points;
        uint64_t rewarded;
        int64_t gold;
    };
    // 99 points are one short, 100 pay the tier, and 150 do not pay it again. Lost_Tier pays
    // nothing although the same points are there.
    const std::vector<Step> steps{{"Festival_Tier_100", 99, 0, 0}, {"Festival_Tier_100", 100, 100, 100},
                                  {"Festival_Tier_100", 150, 100, 100}, {"Lost_Tier", 150, 100, 100}};
    for (const auto& s : steps) {
        // The current rewarded part is passed back in, because setting the points alone would
        // reset it to 0 and let the tier be claimed again.
        SetCounter("Event_Kill_Monster_Event_Festival", s.points, Rewarded("Event_Kill_Monster_Event_Festival"));
        Run(service.CompleteEventReward(Tier(s.tier)));
        EXPECT_EQ(Rewarded("Event_Kill_Monster_Event_Festival"), s.rewarded) << s.tier << " at " << s.points;
        EXPECT_EQ(Balance(MoneyType::Gold), s.gold) << s.tier << " at " << s.points;
    }
    EXPECT_EQ(StoredRewarded("Event_Kill_Monster_Event_Festival"), 100u);
    EXPECT_EQ(announced.texts, std::vector<std::string>{""});
}

TEST_P(MissionClaimTest, TheQuestResetDeletesOnlyTheCountersOfEventsThatAreOver) {
    // Fresh daily and weekly records keep those quest resets from being due, so the daily counter
    // must survive with its 7 kills and any deletion comes from the event cleanup.
    for (const char* kind : {"DailyQuest", "WeeklyQuest"}) {
        auto record = std::make_shared<QARVO::Model::DB::TimeReward>(kind, clock.Utc);
        MyInfo::TimeRewards().Set(kind, record);
    }
    SetCounter("Kill_Monster_Quest_Daily_Kill", 7);
    SetCounter("Event_Kill_Monster_Event_Old", 40);
    SetCounter("Event_Kill_Monster_Event_Festival", 30);
    Run(service.ResetQuest());

    EXPECT_EQ(StoredValue("Event_Kill_Monster_Event_Old"), std::nullopt);
    // The ended event's counter has to leave the cache as well as the store; the running event
    // keeps its 30 points.
    EXPECT_FALSE(MyInfo::Progresses().Contains("Event_Kill_Monster_Event_Old"));
    EXPECT_EQ(StoredValue("Event_Kill_Monster_Event_Festival"), 30u);
    EXPECT_EQ(StoredValue("Kill_Monster_Quest_Daily_Kill"), 7u);
    EXPECT_EQ(announced.events, std::vector<EventDpType>{EventDpType::OnResetQuest});
    // The weekly timed-reward reset came due in the same commit.
    EXPECT_NE(MyInfo::GetTimeReward(platform::EnumToString(TimeRewardType::WeeklyReset)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, MissionClaimTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
