/*
 * Exercises claims of season pass, growth fund and monthly fee rewards through one service, on
 * each cloud backend. A test picks a row from the static tables, sets the points, level or clock
 * that decide whether it is due, runs the claim, and reads the gold total with the lists or time
 * records that remember it. Gold is checked as a running total, so a repeated claim shows up as an
 * unchanged number. The last test reopens the manager and compares what was stored with the cache.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/static_data/growth_fund_tables.h"
#include "data/static_data/monthly_fee_info.h"
#include "data/static_data/season_pass_tables.h"
#include "data/store/static_info.h"
#include "player/db/account.h"
#include "player/db/growth_found.h"
#include "player/db/season_pass.h"
#include "player/db/time_reward.h"
#include "services/pass/reward_service.h"
#include "services/support/claims_fixture.h"

namespace {

using QARVO::EventDisp::EventDpType;
using QARVO::Server::Service::RewardService;

class PassClaimTest : public ClaimsTest {
protected:
    const QARVO::StaticData::SeasonPassRewardInfo* SeasonRow(int32_t level) {
        return (*StaticInfo::Instance().SeasonPassRewardInfo)[{1, level}];
    }
    const QARVO::StaticData::GrowthFoundRewardInfo* FundRow(int32_t level) {
        return (*StaticInfo::Instance().GrowthFoundRewardInfos)[{1, level}];
    }
    const QARVO::StaticData::MonthlyFeeInfo* Monthly(int32_t productId) { return (*StaticInfo::Instance().MonthlyFeeInfos)[productId]; }
    // The pass goes into the cache under id 1, the number that also leads the season row keys. No
    // write is queued here, so a stored pass document proves that a claim wrote it.
    void GivePass(int64_t points) {
        auto pass = std::make_shared<QARVO::Model::DB::SeasonPass>(1);
        pass->PassPoint = points;
        MyInfo::SeasonPasses().Set(1, pass);
    }

    RewardService service{clock};
};

TEST_P(PassClaimTest, TheFreeAndThePremiumRewardOfAReachedLevelAreEachClaimedOnce) {
    GivePass(100);
    struct Step {
        bool premium;
        int64_t gold;
    };
    // The free reward is worth 100 gold and the premium one 10. The second round repeats both
    // claims and must leave the total at 110, with two events and two popups in all.
    for (const auto& step : {Step{false, 100}, Step{true, 110}, Step{false, 110}, Step{true, 110}}) {
        Run(service.RewardSeasonPassReward(SeasonRow(2), step.premium));
        EXPECT_EQ(Balance(MoneyType::Gold), step.gold) << step.premium;
    }
    const auto pass = MyInfo::SeasonPasses().Get(1);
    EXPECT_EQ(pass->RewardedCommon, std::vector<int32_t>{2});
    EXPECT_EQ(pass->RewardedPremium, std::vector<int32_t>{2});
    EXPECT_EQ(announced.Count(EventDpType::OnSeasonPassReceive), 2u);
    EXPECT_EQ(popups.size(), 2u);
    const auto stored = Stored(PlayerDocument("SeasonPass", "1"));
    ASSERT_TRUE(stored);
    // The claim did not change the points, yet they are in the stored document: the seeded 100 had
    // only been cached before.
    EXPECT_EQ(stored->fields.at("PassPoint").AsInteger(), 100);
}

TEST_P(PassClaimTest, AClaimWithoutAPassDocumentCreatesIt) {
    // Level 1 is open with 0 points, so this claim is due even though no pass exists yet.
    Run(service.RewardSeasonPassReward(SeasonRow(1), false));
    const auto pass = MyInfo::SeasonPasses().Get(1);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->PassPoint, 0);
    EXPECT_EQ(pass->RewardedCommon, std::vector<int32_t>{1});
    EXPECT_TRUE(pass->RewardedPremium.empty());
    EXPECT_TRUE(Stored(PlayerDocument("SeasonPass", "1")));
}

TEST_P(PassClaimTest, SeasonClaimsThatAreNotDueChangeNothing) {
    struct Case {
        const char* description;
        int32_t level;
        bool premium;
    };
    GivePass(120);
    for (const auto& c : {Case{"a level not reached", 3, false}, Case{"a missing reward", 3, true}}) {
        Run(service.RewardSeasonPassReward(SeasonRow(c.level), c.premium));
        // A null row is accepted and ignored, whichever reward is asked for.
        Run(service.RewardSeasonPassReward(nullptr, c.premium));
        EXPECT_EQ(Balance(MoneyType::Gold), 0) << c.description;
    }
    EXPECT_TRUE(MyInfo::SeasonPasses().Get(1)->RewardedCommon.empty());
    EXPECT_TRUE(announced.events.empty());
}

TEST_P(PassClaimTest, GrowthFundGradesPickTheirTracks) {
    struct Step {
        int32_t level;
        Grade grade;
        int64_t gold;
        std::vector<int32_t> common;
        std::vector<int32_t> epic;
        std::vector<int32_t> unique;
    };
    // At account level 1, Epic on the first row pays nothing. Rare pays 100 and fills the common
    // list, so Common then adds nothing, and Unique adds 10 on its own list. The level-10 row is
    // refused until the account level is raised below.
    const std::vector<Step> steps{{1, Grade::Epic, 0, {}, {}, {}},       {1, Grade::Rare, 100, {1}, {}, {}},
                                  {1, Grade::Common, 100, {1}, {}, {}},  {1, Grade::Unique, 110, {1}, {}, {1}},
                                  {10, Grade::Epic, 110, {1}, {}, {1}}};
    for (const auto& s : steps) {
        Run(service.RewardGrowthFoundReward(FundRow(s.level), s.grade));
        const auto page = MyInfo::GrowthFounds().Get(1);
        EXPECT_EQ(Balance(MoneyType::Gold), s.gold) << s.level << " " << platform::EnumName(s.grade);
        // A refused first claim may leave no page behind, so the lists are compared only when
        // there is one; the gold check above runs either way.
        if (!page) continue;
        EXPECT_EQ(page->RewardedCommon, s.common) << s.level;
        EXPECT_EQ(page->RewardedEpic, s.epic) << s.level;
        EXPECT_EQ(page->RewardedUnique, s.unique) << s.level;
    }
    // The level-10 row opens once the account reaches it.
    MyInfo::Account()->Level = 10;
    Run(service.RewardGrowthFoundReward(FundRow(10), Grade::Epic));
    EXPECT_EQ(MyInfo::GrowthFounds().Get(1)->RewardedEpic, std::vector<int32_t>{10});
    EXPECT_EQ(announced.Count(EventDpType::OnGrowthFoundReceive), 3u);
    EXPECT_TRUE(Stored(PlayerDocument("GrowthFound", "1")));
}

TEST_P(PassClaimTest, AMonthlyDailyRewardIsClaimedOncePerLocalDay) {
    const auto nineHours = platform::TimeSpan::FromHours(9);
    // With the 9 hour offset, 14:59 UTC is 23:59 local time on 10 June. The later clock, 15:00:02
    // UTC, is two seconds past local midnight although the UTC date is the same, so a limit based
    // on UTC days would fail this test.
    SetClock(platform::DateTime(2026, 6, 10, 14, 59, 0, platform::DateTimeKind::Utc), nineHours);
    struct Step {
        int32_t product;
        int64_t gold;
    };
    // Products 501 and 503 share one daily claim: once 501 has paid, 503 pays nothing that day.
    // Product 502 has its own record and still adds 10.
    for (const auto& step : {Step{501, 100}, Step{501, 100}, Step{503, 100}, Step{502, 110}}) {
        Run(service.RewardMonthyFeeReward(Monthly(step.product)));
        EXPECT_EQ(Balance(MoneyType::Gold), step.gold) << step.product;
    }
    SetClock(platform::DateTime(2026, 6, 10, 15, 0, 2, platform::DateTimeKind::Utc), nineHours);
    Run(service.RewardMonthyFeeReward(Monthly(503)));
    // The new local day lets 503 pay its 100 on top of 110.
    EXPECT_EQ(Balance(MoneyType::Gold), 210);
    EXPECT_EQ(announced.Count(EventDpType::OnMonthlyFeeReceive), 3u);
    EXPECT_TRUE(Stored(PlayerDocument("TimeReward", "MonthlyFeeNormal_Reward")));
    EXPECT_TRUE(Stored(PlayerDocument("TimeReward", "MonthlyFeePremium_Reward")));
}

TEST_P(PassClaimTest, AfterARestartTheStoredPassDocumentsEqualTheCache) {
    GivePass(100);
    Run(service.RewardSeasonPassReward(SeasonRow(2), true));
    Run(service.RewardGrowthFoundReward(FundRow(1), Grade::Unique));
    Run(service.RewardMonthyFeeReward(Monthly(502)));

    // The manager is reopened, initialised and bound to the account before the comparison, so the
    // documents are read back after the restart. The three claims above touch one kind of document
    // each, besides the gold they all pay.
    ReopenManager();
    cloud_test::Await(Manager().Init(ServerType::Dev));
    BindAccount();
    EXPECT_EQ(StoredAll<QARVO::Model::DB::SeasonPass>(), CachedAll(MyInfo::SeasonPasses()));
    EXPECT_EQ(StoredAll<QARVO::Model::DB::GrowthFound>(), CachedAll(MyInfo::GrowthFounds()));
    EXPECT_EQ(StoredAll<QARVO::Model::DB::TimeReward>(), CachedAll(MyInfo::TimeRewards()));
    // Only the balances the claims changed were ever written.
    EXPECT_EQ(StoredAll<QARVO::Model::DB::Money>().at("Gold"), CachedAll(MyInfo::Monies()).at("Gold"));
}

INSTANTIATE_TEST_SUITE_P(Backends, PassClaimTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
