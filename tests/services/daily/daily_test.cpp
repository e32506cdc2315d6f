/*
 * Tests the stamina refill over time, the daily and weekly resets and coupon redemption against
 * each cloud backend. A test prepares the player's records, moves the fixture's clock and calls a
 * service, then checks the cache, the stored documents or both. The fixture's hooks collect toasts
 * and reward popups, and a bus subscriber collects refresh events. The resets change the cache at
 * once but put their writes into the caller's batch, so that batch must be committed before the
 * store is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cloud/tabulon_paths.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/lobby_params.h"
#include "player/db/consume.h"
#include "player/db/progress.h"
#include "player/db/time_reward.h"
#include "services/daily/stamina_service.h"
#include "services/daily/time_reward_service.h"
#include "services/neighbours/service_neighbours.h"
#include "services/requests/request_fixture.h"

namespace {

using QARVO::Model::DB::TimeReward;
using QARVO::Server::Service::StaminaService;
using QARVO::Server::Service::TimeRewardService;
using platform::DateTime;
using platform::DateTimeKind;

// Stays registered for as long as it lives and lists refreshes in order of arrival, so comparing
// the whole list catches a repeated event as well as a missing one.
class TopBus : public QARVO::EventDisp::EventSubscriber {
public:
    TopBus() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~TopBus() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }
    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        using namespace QARVO::EventDisp;
        // Built once and shared by all instances, which is why the handler gets its subscriber as
        // self instead of capturing this.
        static const EventHandlerList handlers = EventHandlerList().On(
            EventDpType::OnRefreshTop, [](TopBus& self, std::shared_ptr<RefreshTopInfoParam> param) { self.refreshes.push_back(param->TopInfoType); });
        return handlers;
    }
    std::vector<::TopInfoType> refreshes;
};

class DailyTest : public RequestTest {
protected:
    using Neighbours = QARVO::Server::Service::ServiceNeighbours;

    void SetUp() override {
        RequestTest::SetUp();
        // The hooks capture this fixture, so they may not outlive it; TearDown replaces them.
        Neighbours::Installed().PushToast = [this](CodeLocale code, const std::vector<std::string>&) { toasts.push_back(code); };
        Neighbours::Installed().ShowRewardPopup = [this](Neighbours::Bundle bundle, QARVO::Server::Service::RewardPopupStyle) {
            popups.push_back(bundle);
        };
    }
    void TearDown() override {
        // Drops the hooks that point into this fixture before the base class shuts down and the
        // members are destroyed.
        Neighbours::Installed() = Neighbours{};
        RequestTest::TearDown();
    }

    DateTime Now() const { return clock.Utc; }
    // Sets the cached record only; nothing is written to the store here.
    void Record(const std::string& name, DateTime time) { MyInfo::TimeRewards().Set(name, std::make_shared<TimeReward>(name, time)); }
    // Dereferences the record without a check, so it must exist by the time this is called.
    DateTime RecordTime(const std::string& name) { return MyInfo::GetTimeReward(name)->RewardTime; }
    // Edits the cached money record in place, so the record must not have been removed. The store
    // keeps its old amounts until a service writes them.
    void SetStamina(int64_t free, int64_t paid = 0) {
        auto stamina = MyInfo::GetMoney(MoneyType::Stamina);
        stamina->Free = free;
        stamina->Paid = paid;
    }
    int64_t Stamina() const { return MyInfo::GetMoney(MoneyType::Stamina)->Value(); }
    // Puts the counter into the cache and commits it to the store as well, so that a test can see
    // a reset delete it from both.
    void Counter(const std::string& key, uint64_t value) {
        auto counter = std::make_shared<QARVO::Model::DB::Progress>();
        counter->Key = key;
        counter->Value = value;
        MyInfo::Progresses().Set(key, counter);
        auto batch = Batch();
        Manager().AddSetBatch(&batch, counter);
        Commit(batch);
    }
    // Both the document name and its Id carry the prefix: code "RACE" becomes "Coupon_RACE".
    void Coupon(const std::string& code, const std::string& rewardId) {
        WriteElsewhere(QARVO::Server::TabulonPaths::CouponCollection(ServerType::Dev).Document("Coupon_" + code),
                       {{"Id", "Coupon_" + code}, {"RewardId", rewardId}});
    }
    // Gives -1 when there is no record, which keeps a missing ticket apart from one with a count
    // of 0.
    int32_t Held(const std::string& id) const {
        const auto consume = MyInfo::Consumes().Get(id);
        return consume ? consume->Count : -1;
    }
    template <class T>
    static void Run(const platform::Task<T>& task) {
        cloud_test::Await(task);
    }

    // Both services are built on the fixture's clock, so SetClock moves the time they see.
    StaminaService stamina{clock};
    TimeRewardService rewards{clock};
    TopBus top;
    std::vector<CodeLocale> toasts;
    std::vector<std::shared_ptr<const QARVO::StaticData::RewardInfo>> popups;
};

// One point takes 300 s, and an interval counts as complete up to 5 s early. The restore time
// moves by whole intervals, not to now, so that the remainder is kept: after 610 s it moves 600 s
// and 10 s still count.
TEST_P(DailyTest, StaminaRefillsOnePointPerFiveMinutesUpToTheCap) {
    struct Case {
        const char* name;
        int64_t free, paid;
        double secondsAgo;
        int64_t after;
        double movedBy;  // seconds the restore time moved forward; NaN-free: -1 means "set to now"
    };
    // With the 5 s grace, 295 s moves the restore time 300 s, which puts it 5 s ahead of the
    // clock. At the cap of 30, 3000 s are worth ten points; only one fits on top of 29, yet the
    // time still moves the full 3000 s, so the surplus is not saved up.
    const std::vector<Case> cases = {
        {"610 s give two points", 20, 0, 610, 22, 600},
        {"295 s with the grace give one", 20, 0, 295, 21, 300},
        {"294 s give none", 20, 0, 294, 20, 0},
        {"the cap holds the total", 29, 0, 3000, 30, 3000},
        {"paid stamina counts toward the cap", 10, 19, 3000, 30, 3000},
        {"over the cap the time follows the clock", 31, 0, 3000, 31, -1},
        {"a restore time in the future adds nothing", 20, 0, -100, 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetStamina(c.free, c.paid);
        const DateTime from = Now().AddSeconds(-c.secondsAgo);
        Record("RestoreStamina", from);
        // The subscriber lives through all the cases, so earlier refreshes must go before the
        // exact comparison below.
        top.refreshes.clear();
        Run(stamina.AddByTime());
        EXPECT_EQ(Stamina(), c.after);
        // A negative movedBy is a marker, not a distance: the record must then equal the current
        // clock.
        EXPECT_EQ(RecordTime("RestoreStamina"), c.movedBy < 0 ? Now() : from.AddSeconds(c.movedBy));
        // One refresh is expected per call, even where no point was added.
        EXPECT_EQ(top.refreshes, std::vector<::TopInfoType>{::TopInfoType::Stamina});
        const auto stored = Stored(PlayerDocument("TimeReward", "RestoreStamina"));
        ASSERT_TRUE(stored);
    }
}

// Follows one record through several calls. At 610 s two points are given and 10 s remain; 284 s
// more make 294 s, one short of the grace limit, and the next second completes the third point.
TEST_P(DailyTest, TenMinutesOnTheInjectedClockGiveTwoPointsThenTheRemainderCounts) {
    SetStamina(20);
    Run(stamina.AddByTime());  // makes the record at now
    EXPECT_EQ(Stamina(), 20);
    SetClock(Now().AddSeconds(610));
    Run(stamina.AddByTime());
    EXPECT_EQ(Stamina(), 22);
    EXPECT_EQ(Stored(PlayerDocument("Money", "Stamina"))->fields.at("Free").AsInteger(), 22);
    SetClock(Now().AddSeconds(284));  // 294 s since the moved restore time
    Run(stamina.AddByTime());
    EXPECT_EQ(Stamina(), 22);
    SetClock(Now().AddSeconds(1));
    Run(stamina.AddByTime());
    EXPECT_EQ(Stamina(), 23);
}

// Waits for completion itself and then reads the task's state, since here the fault is the
// expected outcome.
TEST_P(DailyTest, AMissingStaminaRecordFailsTheRefill) {
    MyInfo::Monies().Remove(MoneyType::Stamina);
    const auto task = stamina.AddByTime();
    platform::MainThread::DrainUntil([&] { return task.IsCompleted(); }, cloud_test::kWaitLimit);
    EXPECT_TRUE(task.IsFaulted());
}

// The reset raises a count to its daily amount and never lowers it: 7 stays 7, 3 becomes 5, and a
// ticket without a record is created with its full amount.
TEST_P(DailyTest, DailyTopUpRaisesShortTicketsOncePerDay) {
    MyInfo::Consumes().Set("mat_tk_dungeon_1", std::make_shared<QARVO::Model::DB::Consume>("mat_tk_dungeon_1", 7));
    MyInfo::Consumes().Set("mat_tk_dungeon_2", std::make_shared<QARVO::Model::DB::Consume>("mat_tk_dungeon_2", 3));
    auto batch = Batch();
    EXPECT_TRUE(rewards.ResetDailyTimeReward(batch));
    Commit(batch);
    EXPECT_EQ(Held("mat_tk_dungeon_1"), 7);
    EXPECT_EQ(Held("mat_tk_dungeon_2"), 5);
    EXPECT_EQ(Held("mat_tk_dungeon_3"), 5);
    EXPECT_EQ(Held("mat_tk_challenge"), 2);
    EXPECT_EQ(Held("mat_tk_rift_3"), 5);
    EXPECT_EQ(Held("mat_tk_sanctuary"), 5);
    // The setup put this 7 into the cache alone, so finding it in the store shows that the batch
    // also carries tickets that needed no raise.
    EXPECT_EQ(Stored(PlayerDocument("Consume", "mat_tk_dungeon_1"))->fields.at("Count").AsInteger(), 7);
    EXPECT_EQ(Stored(PlayerDocument("Consume", "mat_tk_challenge"))->fields.at("Count").AsInteger(), 2);

    // Emptied so that a wrong second top-up on the same day would show as 2.
    MyInfo::Consumes().Get("mat_tk_challenge")->Count = 0;
    SetClock(DateTime(2026, 6, 10, 23, 59, 59, DateTimeKind::Utc));
    auto sameDay = Batch();
    EXPECT_FALSE(rewards.ResetDailyTimeReward(sameDay));
    EXPECT_EQ(Held("mat_tk_challenge"), 0);
    // The day changes at midnight UTC, not 24 hours after the last reset; six seconds after the
    // refused call the next one succeeds.
    SetClock(DateTime(2026, 6, 11, 0, 0, 5, DateTimeKind::Utc));
    auto nextDay = Batch();
    EXPECT_TRUE(rewards.ResetDailyTimeReward(nextDay));
    // This batch is not committed: Held reads the cache, which the reset has already changed.
    EXPECT_EQ(Held("mat_tk_challenge"), 2);
}

TEST_P(DailyTest, WeeklyResetClearsTheFourChallengeScoresOncePerWeek) {
    const std::vector<std::string> keys = {"Rank_Score_ChallengeRaidScore", "Rank_TotalScore_ChallengeRaidScore",
                                           "Rank_Score_ChallengeInfinityScore", "Rank_TotalScore_ChallengeInfinityScore"};
    for (const auto& key : keys) Counter(key, 900);
    // A counter outside the four challenge keys, there to show that the reset leaves other ranking
    // values alone.
    Counter("Rank_TotalScore_BattlePower", 5);
    // Wednesday 2026-06-10; the record of last Sunday is before this week's Monday.
    Record("WeeklyReset", DateTime(2026, 6, 7, 12, 0, 0, DateTimeKind::Utc));
    auto batch = Batch();
    EXPECT_TRUE(rewards.ResetWeeklyTimeReward(batch));
    Commit(batch);
    for (const auto& key : keys) {
        EXPECT_FALSE(MyInfo::Progresses().Contains(key)) << key;
        // The counters are deleted, not set to zero, so the store has no value at all.
        EXPECT_EQ(StoredValue(key), std::nullopt) << key;
    }
    EXPECT_EQ(StoredValue("Rank_TotalScore_BattlePower"), 5u);
    EXPECT_EQ(RecordTime("WeeklyReset"), Now());

    // Put back so that the refused Sunday call has something to leave alone and the Monday call
    // something to clear.
    Counter(keys[0], 10);
    SetClock(DateTime(2026, 6, 14, 23, 0, 0, DateTimeKind::Utc));  // Sunday, same week
    auto again = Batch();
    EXPECT_FALSE(rewards.ResetWeeklyTimeReward(again));
    EXPECT_TRUE(MyInfo::Progresses().Contains(keys[0]));
    SetClock(DateTime(2026, 6, 15, 0, 0, 5, DateTimeKind::Utc));  // Monday after midnight
    auto monday = Batch();
    EXPECT_TRUE(rewards.ResetWeeklyTimeReward(monday));
    EXPECT_FALSE(MyInfo::Progresses().Contains(keys[0]));
}

// The first redemption leaves a "Coupon_SPRING26" record among the player's timed records. The
// second try ends in the "used" toast, and the gold stays at 100.
TEST_P(DailyTest, ACouponIsRedeemedOnceAndASecondTrySaysUsed) {
    Coupon("SPRING26", "Reward_Gold");
    Run(rewards.RegistCoupon("SPRING26"));
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::Gold)->Value(), 100);
    EXPECT_EQ(toasts, std::vector<CodeLocale>{CodeLocale::Service_UI_Coupon_Complete});
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_TRUE(Stored(PlayerDocument("TimeReward", "Coupon_SPRING26")));

    Run(rewards.RegistCoupon("SPRING26"));
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::Gold)->Value(), 100);
    EXPECT_EQ(toasts.back(), CodeLocale::Service_UI_Coupon_Used);
}

// Both redemptions start before either is awaited, so the second cannot count on the first having
// finished.
TEST_P(DailyTest, TwoRedemptionsInFlightGrantOnce) {
    Coupon("RACE", "Reward_Gold");
    const auto first = rewards.RegistCoupon("RACE");
    const auto second = rewards.RegistCoupon("RACE");
    Run(first);
    Run(second);
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::Gold)->Value(), 100);
    ASSERT_EQ(toasts.size(), 2u);
    // Which of the two wins is left open; the test asks for one success and one refusal in any
    // order.
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), CodeLocale::Service_UI_Coupon_Complete), 1);
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), CodeLocale::Service_UI_Coupon_Used), 1);
}

// Covers codes without a coupon, coupons whose reward cannot be found, and malformed codes: path
// characters, a space, 33 letters and bytes outside ASCII. The player sees the same toast for all
// of them.
TEST_P(DailyTest, UnknownOrMalformedCodesAreRefusedAsNotExisting) {
    Coupon("EMPTY", "");
    Coupon("NOROW", "Reward_That_Is_Not_There");
    const std::vector<std::string> codes = {"", "NOSUCH", "EMPTY", "NOROW", "../Account/7", "has space", "a/b",
                                            std::string(33, 'A'), "caf\xc3\xa9"};
    for (const auto& code : codes) {
        SCOPED_TRACE(code);
        toasts.clear();
        Run(rewards.RegistCoupon(code));
        EXPECT_EQ(toasts, std::vector<CodeLocale>{CodeLocale::Service_UI_Coupon_NotExist});
    }
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::Gold)->Value(), 0);
    EXPECT_TRUE(popups.empty());
    // A refused code is not remembered: once the operators add it, it works.
    Coupon("NOSUCH", "Reward_Gold");
    Run(rewards.RegistCoupon("NOSUCH"));
    EXPECT_EQ(toasts.back(), CodeLocale::Service_UI_Coupon_Complete);
}

// With no records the result is an empty optional, not an empty list. The daily reset then leaves
// exactly one timed record to read back.
TEST_P(DailyTest, AllTimedRecordsAreReadBackOrNone) {
    const auto none = rewards.GetAllTimeReward();
    Run(none);
    EXPECT_FALSE(none.Result().has_value());
    auto batch = Batch();
    rewards.ResetDailyTimeReward(batch);
    Commit(batch);
    const auto all = rewards.GetAllTimeReward();
    Run(all);
    ASSERT_TRUE(all.Result().has_value());
    EXPECT_EQ(all.Result()->size(), 1u);
}

// Runs every test above once per backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, DailyTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
