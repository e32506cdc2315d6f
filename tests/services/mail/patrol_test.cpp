/*
 * Checks how patrol claims turn elapsed minutes into gold, experience and scrolls, once for each
 * cloud backend. A test seeds the cached start time, awaits a claim, then compares cached
 * balances, stored documents, the claim count and the popup count. Seeding changes the cache
 * alone, so a stored time can only come from the service's own commit. The timed claim restarts
 * the patrol, while the rapid one keeps its own record with a daily limit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "player/db/document_fields.h"
#include "player/db/time_reward.h"
#include "services/mail/claim_bus.h"
#include "services/mail/patrol_service.h"
#include "services/neighbours/service_neighbours.h"
#include "services/requests/request_fixture.h"

namespace {

using QARVO::Model::DB::TimeReward;
using QARVO::Server::Service::ServiceNeighbours;
using QARVO::Server::Service::PatrolService;

const platform::DateTime kNow(2026, 6, 10, 12, 0, 0, platform::DateTimeKind::Utc);

// Gold and experience run 10 and 2 per 10 minutes (the first stage's rates); the patrol band gives
// one weapon, armour, rune and relic scroll every 120, 160, 200 and 240 minutes.
class PatrolTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        ServiceNeighbours::Installed().ShowRewardPopup = [this](auto, auto) { ++popups; };
    }
    void TearDown() override {
        // The installed popup handler captures this, so it is replaced before the fixture dies; a
        // later call through it would otherwise reach a destroyed object.
        ServiceNeighbours::Installed() = ServiceNeighbours{};
        RequestTest::TearDown();
    }

    void PatrolSince(platform::DateTime time) { MyInfo::TimeRewards().Set("Patrol", std::make_shared<TimeReward>("Patrol", time)); }
    platform::DateTime PatrolTime() const { return MyInfo::GetTimeReward("Patrol")->RewardTime; }
    // An empty result means that no document was stored, so a comparison with kNow fails on a
    // missing write as well as on a wrong time.
    std::optional<platform::DateTime> StoredTime(const std::string& record) {
        const auto stored = Stored(PlayerDocument("TimeReward", record));
        if (!stored) return std::nullopt;
        return QARVO::Model::DB::MakeDocument<TimeReward>(stored->fields)->RewardTime;
    }

    static int32_t Held(const std::string& id) {
        const auto consume = MyInfo::Consumes().Get(id);
        return consume ? consume->Count : 0;
    }
    static void SetGoldAndExp() {
        MyInfo::GetMoney(MoneyType::Gold)->Free = 0;
        MyInfo::Account()->Exp = 0;
    }

    PatrolService service{clock};
    ClaimBus claims;
    int popups = 0;
};

struct PatrolCase {
    int minutes;
    int64_t gold;
    int32_t exp;
    int32_t weapon, armor, rune, relic;
};

TEST_P(PatrolTest, AClaimPaysWholeStepsAndRestartsThePatrolTime) {
    // 25 minutes hold two whole steps, so they pay 20 gold and 4 experience. 13 hours are capped
    // at 720 minutes: 72 steps give 720 gold, and 720 / 160 = 4.5 rounds down to 4 armour scrolls.
    for (const PatrolCase& c : {PatrolCase{25, 20, 4, 0, 0, 0, 0}, PatrolCase{13 * 60, 720, 144, 6, 4, 3, 3},
                                PatrolCase{240, 240, 48, 2, 1, 1, 1}}) {
        SCOPED_TRACE(c.minutes);
        // The expected amounts are totals, so holdings are cleared between cases. The
        // Reward_Patrol counter and the popups are left to add up to 3.
        MyInfo::Consumes().Clear();
        SetGoldAndExp();
        PatrolSince(kNow.AddMinutes(-c.minutes));
        const int before = claims.patrolRewards;

        cloud_test::Await(service.GivePatrolReward());

        EXPECT_EQ(MyInfo::GetMoney(MoneyType::Gold)->Value(), c.gold);
        EXPECT_EQ(MyInfo::Account()->Exp, c.exp);
        EXPECT_EQ(Held("mat_sc_Weapon"), c.weapon);
        EXPECT_EQ(Held("mat_sc_Armor"), c.armor);
        EXPECT_EQ(Held("mat_sc_Rune"), c.rune);
        EXPECT_EQ(Held("mat_sc_Relic"), c.relic);
        // The patrol restarts at the claim time itself, so the 5 minutes left over from 25 are not
        // carried into the next claim.
        EXPECT_EQ(PatrolTime(), kNow);
        EXPECT_EQ(StoredTime("Patrol"), kNow);
        EXPECT_EQ(claims.patrolRewards, before + 1);
    }
    EXPECT_EQ(StoredValue("Reward_Patrol"), 3u);
    EXPECT_EQ(popups, 3);
}

TEST_P(PatrolTest, NineMinutesPayNothingAndKeepThePatrolTime) {
    PatrolSince(kNow.AddMinutes(-9));
    cloud_test::Await(service.GivePatrolReward());
    EXPECT_EQ(PatrolTime(), kNow.AddMinutes(-9));
    EXPECT_FALSE(StoredTime("Patrol"));
    EXPECT_EQ(claims.patrolRewards, 0);
    EXPECT_EQ(popups, 0);
}

TEST_P(PatrolTest, WithoutARecordThePatrolRunsFromTheAccountsCreation) {
    auto auth = std::make_shared<QARVO::Model::DB::Auth>();
    auth->Created = QARVO::Model::DB::document_detail::FromDateTime(kNow.AddMinutes(-30));
    MyInfo::SetAuth(auth);
    cloud_test::Await(service.GivePatrolReward());
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::Gold)->Value(), 30);
    EXPECT_EQ(StoredTime("Patrol"), kNow);
}

TEST_P(PatrolTest, TheRapidRewardPaysTwelveHoursOncePerDayAndLeavesThePatrolTime) {
    PatrolSince(kNow.AddMinutes(-5));
    cloud_test::Await(service.GiveRapidPatrolReward());
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::Gold)->Value(), 720);
    EXPECT_EQ(Held("mat_sc_Weapon"), 6);
    EXPECT_EQ(PatrolTime(), kNow.AddMinutes(-5));
    EXPECT_EQ(StoredTime("Patrol_RapidReward"), kNow);

    // kNow is noon UTC, so 11 hours later is 23:00 on the same date, and 12 hours and a minute
    // later is 00:01 on the next. A new date is enough; 24 hours need not pass.
    SetClock(kNow.AddHours(11));
    cloud_test::Await(service.GiveRapidPatrolReward());
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::Gold)->Value(), 720);

    SetClock(kNow.AddHours(12).AddMinutes(1));
    cloud_test::Await(service.GiveRapidPatrolReward());
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::Gold)->Value(), 1440);
    EXPECT_EQ(claims.patrolRewards, 2);
    EXPECT_EQ(StoredValue("Reward_Patrol"), 2u);
}

INSTANTIATE_TEST_SUITE_P(Backends, PatrolTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
