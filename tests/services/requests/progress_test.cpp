/*
 * Checks how progress counters move through the player cache and the store. A LogAndProgress
 * gathers deltas, spends and claims; its Execute applies them to the cached counters and queues
 * the documents on a batch, which reaches the store at Commit. Execute and the resets change the
 * cache without waiting for the commit, so a test that looks at the cache alone may leave its
 * batch uncommitted. The daily, weekly and event resets take counters away again, judged by the
 * fixture's clock. Both key tables are cleared between tests, because they hold state that
 * outlives a single request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/store/static_info.h"
#include "player/db/auth.h"
#include "player/db/progress.h"
#include "player/db/time_reward.h"
#include "services/internal/event_service.h"
#include "services/internal/progress_service.h"
#include "services/quest/mission_helper.h"
#include "services/quest/quest_service.h"
#include "services/requests/request_fixture.h"

namespace {

using QARVO::Lobby::Quest::MissionHelper;
using QARVO::Lobby::Quest::QuestCondition;
using QARVO::Model::DB::Progress;
using QARVO::Server::InternalService::EventService;
using QARVO::Server::InternalService::LogAndProgress;
using QARVO::Server::InternalService::ProgressService;
using QARVO::Server::InternalService::QuestService;

using ProgressTest = RequestTest;

// Fills the cache only, so StoredValue does not see such a counter until a batch that writes it is
// committed. A second call for the same key replaces the first counter, claim included.
void Cache(const std::string& key, uint64_t value, uint64_t rewarded = 0) {
    auto counter = std::make_shared<Progress>(key, value);
    counter->RewardedValue = rewarded;
    MyInfo::Progresses().Set(key, counter);
}

// The two deltas for one key merge to 7 + 5 = 12 before Execute spreads them, so the plain
// counter, its three quest counters and the event counter all end at 12.
TEST_P(ProgressTest, AKillDeltaReachesTheOpenQuestsAndTheRunningEventInOneCommit) {
    auto batch = Batch();
    progress.AddChangeProgress("Kill_Monster", 7);
    progress.AddChangeProgress("Kill_Monster", 5);
    progress.Execute(batch, clock);
    // Read before the commit so that the difference of one proves that all five documents travel
    // together and cannot be stored in part.
    const int commits = Store().commits.load();
    Commit(batch);
    EXPECT_EQ(Store().commits.load(), commits + 1);

    for (const char* key : {"Kill_Monster", "Kill_Monster_Quest_Daily_Kill", "Kill_Monster_Quest_Daily_Kill_More",
                            "Kill_Monster_Quest_Weekly_Kill", "Event_Kill_Monster_Event_Festival"}) {
        EXPECT_EQ(StoredValue(key), 12u) << key;
        EXPECT_EQ(CachedValue(key), 12u) << key;
    }
    // Neither counter may appear: the old event is not running on the fixture's date, and the
    // clear quest follows a different base key.
    EXPECT_FALSE(StoredValue("Event_Kill_Monster_Event_Old"));
    EXPECT_FALSE(StoredValue("MapGroup_Clear_Quest_Daily_Clear"));
    // Five counters changed but listeners hear one notice, with the base key at its front.
    ASSERT_EQ(bus.progressChanges.size(), 1u);
    EXPECT_EQ(bus.progressChanges[0].front(), "Kill_Monster");
    // The pending changes are gone after the execute, so the same request can collect again
    // without counting these twice.
    EXPECT_TRUE(progress.GetProgressChanges().Empty());
}

TEST_P(ProgressTest, ALaterDeltaAddsToTheCounterTheFirstOneCreated) {
    // Each round has its own request and batch, so the second starts from what the first left
    // behind: 3 + 4 = 7. Replacing the value instead of adding would give 4.
    for (uint64_t amount : {3u, 4u}) {
        auto batch = Batch();
        LogAndProgress request;
        request.AddChangeProgress("Open_Box", amount);
        request.Execute(batch, clock);
        Commit(batch);
    }
    EXPECT_EQ(StoredValue("Open_Box"), 7u);
    EXPECT_EQ(MyInfo::Progresses().Get("Open_Box")->RewardedValue, 0u);
}

TEST_P(ProgressTest, ZeroAmountsAndEmptyKeysMakeNoEntryAndAnEmptyExecuteQueuesNothing) {
    progress.AddChangeProgress("Kill_Monster", 0);
    progress.AddChangeProgress("", 5);
    progress.AddChangeRewardValue("Kill_Monster", 0);
    // Money changes are filtered by amount, by the flag and by kind: zero gold, 300 gold with the
    // flag true and 300 CharacterPiece with it false each leave no entry.
    progress.MoneyChange(MoneyType::Gold, 0, false);
    progress.MoneyChange(MoneyType::Gold, 300, true);
    progress.MoneyChange(MoneyType::CharacterPiece, 300, false);
    EXPECT_TRUE(progress.GetProgressChanges().Empty());
    auto batch = Batch();
    progress.Execute(batch, clock);
    // An empty batch, no notice and an untouched cache together show that Execute returns without
    // side effects when there is nothing to apply.
    EXPECT_EQ(batch.Size(), 0u);
    EXPECT_TRUE(bus.progressChanges.empty());
    EXPECT_TRUE(MyInfo::Progresses().Empty());
}

TEST_P(ProgressTest, SpendsCountTheirAbsoluteAmountAndFeedTheEventAchievement) {
    // The sign is dropped when a spend is counted: -250 gold becomes 250 and 6 stamina stays 6.
    // Gold also feeds the counter that the Festival event keeps under its own name.
    progress.MoneyChange(MoneyType::Gold, -250, false);
    progress.MoneyChange(MoneyType::Stamina, 6, false);
    auto batch = Batch();
    progress.Execute(batch, clock);
    Commit(batch);
    EXPECT_EQ(StoredValue("Use_Gold"), 250u);
    EXPECT_EQ(StoredValue("Event_Festival_Use_Gold"), 250u);
    EXPECT_EQ(StoredValue("Use_Stamina"), 6u);
}

// A claim adds to RewardedValue and leaves Value alone, so 60 counted with 50 claimed stays at 60.
// For a key without a counter one is made with Value 0 and RewardedValue 2, so the claimed amount
// can be larger than the counted one.
TEST_P(ProgressTest, AClaimRaisesTheRewardedValueAndCreatesAMissingCounterAtZero) {
    Cache("Kill_Monster_Quest_Daily_Kill", 60);
    progress.AddChangeRewardValue("Kill_Monster_Quest_Daily_Kill", 50);
    progress.AddChangeRewardValue("Complete_Quest_Missing", 2);
    auto batch = Batch();
    progress.Execute(batch, clock);
    Commit(batch);
    const auto claimed = MyInfo::Progresses().Get("Kill_Monster_Quest_Daily_Kill");
    EXPECT_EQ(claimed->Value, 60u);
    EXPECT_EQ(claimed->RewardedValue, 50u);
    const auto created = MyInfo::Progresses().Get("Complete_Quest_Missing");
    EXPECT_EQ(created->Value, 0u);
    EXPECT_EQ(created->RewardedValue, 2u);
    EXPECT_EQ(Stored(PlayerDocument("Progress", "Complete_Quest_Missing"))->fields.at("RewardedValue").AsInteger(), 2);
}

TEST_P(ProgressTest, AClaimedQuestKeepsCountingUntilTheTableIsRebuilt) {
    // This call must come before the weekly counter is cached as claimed. It builds the key table
    // while all three quests are open; built afterwards, the table would lack the weekly key and
    // the counter would stay at 500.
    ASSERT_EQ(QuestService::GetQuestProgressKeys().Get("Kill_Monster").size(), 3u);
    Cache("Kill_Monster_Quest_Weekly_Kill", 500, 500);
    progress.AddChangeProgress("Kill_Monster", 1);
    auto batch = Batch();
    progress.Execute(batch, clock);
    // The table is not rebuilt by an execute, so the claimed quest still receives the delta: 500 +
    // 1 = 501.
    EXPECT_EQ(CachedValue("Kill_Monster_Quest_Weekly_Kill"), 501u);

    // Clearing forces the next call to build the table from the cache as it is now, where the
    // weekly quest has a claim and drops out.
    QuestService::ClearTable();
    const auto rebuilt = QuestService::GetQuestProgressKeys().Get("Kill_Monster");
    EXPECT_EQ(rebuilt, (std::vector<std::string>{"Kill_Monster_Quest_Daily_Kill", "Kill_Monster_Quest_Daily_Kill_More"}));
    // Daily_Clear is open as well but follows another base key, which is why it stands in this
    // list and not among the Kill_Monster keys.
    EXPECT_EQ(QuestService::MakeOpenQuestList(),
              (std::vector<std::string>{"Daily_Kill", "Daily_Kill_More", "Daily_Clear"}));
}

TEST_P(ProgressTest, TheDailyResetRemovesTheDailyCountersOncePerLocalDay) {
    Cache("Kill_Monster_Quest_Daily_Kill", 20);
    Cache("Kill_Monster_Quest_Weekly_Kill", 20);
    Cache("Kill_Monster", 20);
    // 23:30 local on 10 June in a zone nine hours ahead.
    SetClock(platform::DateTime(2026, 6, 10, 14, 30, 0, platform::DateTimeKind::Utc), platform::TimeSpan::FromHours(9));
    auto first = Batch();
    // The record handed in tells the reset when it last ran. The reset writes a new one to the
    // cache and the batch, and the calls below read it back.
    QuestService::ResetDailyQuest(first, MyInfo::GetTimeReward("DailyQuest"), clock);
    Commit(first);
    EXPECT_FALSE(StoredValue("Kill_Monster_Quest_Daily_Kill"));
    EXPECT_FALSE(MyInfo::Progresses().Contains("Kill_Monster_Quest_Daily_Kill"));
    EXPECT_EQ(CachedValue("Kill_Monster_Quest_Weekly_Kill"), 20u);
    EXPECT_EQ(CachedValue("Kill_Monster"), 20u);
    ASSERT_NE(MyInfo::GetTimeReward("DailyQuest"), nullptr);
    EXPECT_EQ(Stored(PlayerDocument("TimeReward", "DailyQuest"))->fields.count("RewardTime"), 1u);

    // Put back so that a second reset on the same day would be noticed by its loss.
    Cache("Kill_Monster_Quest_Daily_Kill", 5);
    // 14:59 UTC plus nine hours is 23:59 local, still 10 June, so nothing is due and nothing is
    // queued.
    SetClock(platform::DateTime(2026, 6, 10, 14, 59, 0, platform::DateTimeKind::Utc), platform::TimeSpan::FromHours(9));
    auto sameDay = Batch();
    QuestService::ResetDailyQuest(sameDay, MyInfo::GetTimeReward("DailyQuest"), clock);
    EXPECT_EQ(sameDay.Size(), 0u);
    EXPECT_EQ(CachedValue("Kill_Monster_Quest_Daily_Kill"), 5u);

    // Past local midnight: the next day's reset.
    SetClock(platform::DateTime(2026, 6, 10, 15, 0, 2, platform::DateTimeKind::Utc), platform::TimeSpan::FromHours(9));
    // 15:00:02 UTC is 00:00:02 on 11 June local while the UTC date is still the 10th, so a reset
    // that compared UTC days would do nothing here.
    auto nextDay = Batch();
    QuestService::ResetDailyQuest(nextDay, MyInfo::GetTimeReward("DailyQuest"), clock);
    EXPECT_FALSE(MyInfo::Progresses().Contains("Kill_Monster_Quest_Daily_Kill"));
}

TEST_P(ProgressTest, TheWeeklyResetRemovesOnlyTheWeeklyCountersAndClearsTheTable) {
    Cache("Kill_Monster_Quest_Daily_Kill", 20);
    Cache("Kill_Monster_Quest_Weekly_Kill", 20);
    QuestService::GetQuestProgressKeys();
    auto batch = Batch();
    // Without an earlier record the reset counts as due at once, and it writes the WeeklyQuest
    // record itself.
    QuestService::ResetWeeklyQuest(batch, nullptr, clock);
    Commit(batch);
    EXPECT_FALSE(MyInfo::Progresses().Contains("Kill_Monster_Quest_Weekly_Kill"));
    EXPECT_EQ(CachedValue("Kill_Monster_Quest_Daily_Kill"), 20u);
    EXPECT_TRUE(Stored(PlayerDocument("TimeReward", "WeeklyQuest")).has_value());
}

// Keys without a cached counter are passed over, and an empty key list is allowed; neither queues
// a delete nor sends a notice.
TEST_P(ProgressTest, ResettingCountersThatAreNotCachedQueuesNothingAndTellsNoOne) {
    auto batch = Batch();
    ProgressService::ResetProgress(batch, {"Nothing_Here", "Nor_Here"});
    ProgressService::ResetProgress(batch, {});
    EXPECT_EQ(batch.Size(), 0u);
    EXPECT_TRUE(bus.progressChanges.empty());
}

TEST_P(ProgressTest, AnEventInItsLastSecondCountsAndOneSecondLaterItsCountersGo) {
    // The last second in which the event still runs; at 00:00:00 on 1 July it is over.
    SetClock(platform::DateTime(2026, 6, 30, 23, 59, 59, platform::DateTimeKind::Utc));
    EXPECT_EQ(EventService::GetAddEventProgressKey(clock).Get("Kill_Monster"),
              std::vector<std::string>{"Event_Kill_Monster_Event_Festival"});
    // An event owns counters under two key shapes, one built around a base key and one that starts
    // with the event's name. The reset has to find both.
    Cache("Event_Kill_Monster_Event_Festival", 40);
    Cache("Event_Festival_Use_Gold", 40);
    auto during = Batch();
    EventService::ResetEventProgress(during, clock);
    EXPECT_TRUE(MyInfo::Progresses().Contains("Event_Kill_Monster_Event_Festival"));

    SetClock(platform::DateTime(2026, 7, 1, 0, 0, 0, platform::DateTimeKind::Utc));
    auto after = Batch();
    EventService::ResetEventProgress(after, clock);
    Commit(after);
    EXPECT_FALSE(MyInfo::Progresses().Contains("Event_Kill_Monster_Event_Festival"));
    EXPECT_FALSE(MyInfo::Progresses().Contains("Event_Festival_Use_Gold"));
    EXPECT_TRUE(EventService::GetAddEventProgressKey(clock).Find("Kill_Monster") == nullptr);
}

TEST_P(ProgressTest, ANewcomerEventsCountersGoOnceThePlayerIsNoNewcomer) {
    auto auth = std::make_shared<QARVO::Model::DB::Auth>();
    // A creation stamp of zero against a logon of now puts the account far beyond any newcomer
    // period. The assertion below secures that precondition, since the reset would otherwise have
    // no reason to remove the counter.
    auth->Created = platform::Value(platform::Timestamp{0});
    auth->LatestLogon = platform::Value(platform::Timestamp::Now());
    MyInfo::SetAuth(auth);
    ASSERT_FALSE(auth->IsNewbee());
    Cache("Event_LogIn_Event_Welcome", 3);
    auto batch = Batch();
    EventService::ResetEventProgress(batch, clock);
    EXPECT_FALSE(MyInfo::Progresses().Contains("Event_LogIn_Event_Welcome"));
}

// One row of the condition table: what was counted, what was already claimed, and the condition
// that must follow.
struct ConditionCase {
    uint64_t count;
    uint64_t rewarded;
    QuestCondition expected;
};

// A type of its own, not an alias, so that it can be instantiated with a different list of
// backends than ProgressTest.
class ConditionTest : public ProgressTest {};

TEST_P(ConditionTest, FollowsTheCounterAndTheClaim) {
    const auto* quest = StaticInfo::Instance().DailyQuestInfo->operator[]("Daily_Clear");
    ASSERT_NE(quest, nullptr);
    // The quest needs 3: a count of 2 is open, 3 and 5 are completable. A claim outranks the
    // count, so 1 counted with 3 claimed is still completed.
    const std::vector<ConditionCase> cases{{5, 0, QuestCondition::Completable},
                                           {2, 0, QuestCondition::Open},
                                           {3, 0, QuestCondition::Completable},
                                           {3, 3, QuestCondition::Completed},
                                           {1, 3, QuestCondition::Completed}};
    for (const auto& condition : cases) {
        Cache(quest->GetProgressKey(), condition.count, condition.rewarded);
        EXPECT_EQ(MissionHelper::GetCondition(*quest, condition.count), condition.expected)
            << condition.count << " counted, " << condition.rewarded << " rewarded";
    }
    // With no counter in the cache there is no claim to read either, and the quest is simply open.
    MyInfo::Progresses().Clear();
    EXPECT_EQ(MissionHelper::GetCondition(*quest, 0), QuestCondition::Open);
}

INSTANTIATE_TEST_SUITE_P(Backends, ProgressTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);
// One backend is enough, because the condition is worked out from the cache and the test commits
// nothing.
INSTANTIATE_TEST_SUITE_P(Sqlite, ConditionTest, ::testing::ValuesIn(std::vector{cloud_test::AllBackends().front()}),
                         cloud_test::BackendName);

}  // namespace
