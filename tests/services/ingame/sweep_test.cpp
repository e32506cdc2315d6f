/*
 * Sweeps stages through InGameService, which grants a clear without a battle, and checks the entry
 * cost, the rewards, the counters and the announcements. SweepGame serves chapters, paid with
 * stamina, and dungeons, paid with tickets; SweepChallengeGame turns a ticket into another helping
 * of the best score. The last test covers the saved fever gauge.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/static_data/map_detail_info.h"
#include "data/store/static_info.h"
#include "player/map_entry/map_helper.h"
#include "services/ingame/in_game_service.h"
#include "services/support/claims_fixture.h"
#include "stage_lookup.h"

namespace {

using QARVO::EventDisp::EventDpType;
using QARVO::Server::Service::InGameService;


class SweepTest : public ClaimsTest {
protected:
    InGameService service{clock, RankingRecorder()};
};

TEST_P(SweepTest, AChapterSweepSpendsStaminaGrantsTheClearRewardAndCountsTheClear) {
    SetMoney(MoneyType::Stamina, 12);
    Run(service.SweepGame(Stage("Chapter_2")));

    // The sweep costs 5 stamina, the same as a battle on a chapter.
    EXPECT_EQ(Balance(MoneyType::Stamina), 7);
    EXPECT_EQ(Balance(MoneyType::Gold), 100);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(MoneyIn(popups[0].get(), MoneyType::Gold), 100);
    EXPECT_EQ(StoredValue("MapGroup_Clear_Chapter"), 1u);
    EXPECT_EQ(StoredValue("MapGroup_Clear_Chapter_1"), 1u);
    EXPECT_EQ(StoredValue("Kill_Boss"), 1u);
    // A sweep counts as a clear but not as a new one, and it leaves no star record for the stage.
    EXPECT_EQ(StoredValue("MapGroup_Clear_New_Chapter_1"), std::nullopt);
    EXPECT_FALSE(MyInfo::MapClears().Contains("Chapter_2"));
    EXPECT_EQ(announced.Count(EventDpType::OnSweepComplete), 1u);
    EXPECT_EQ(analytics, std::vector<std::string>{"InGamePlay_Chapter_1"});
}

TEST_P(SweepTest, ASweepWithoutItsEntryChangesNothing) {
    struct Case {
        const char* stage;
        int64_t stamina;
    };
    // 4 stamina is one short of the chapter's price. The dungeon has 20 stamina but no ticket, and
    // stamina does not replace it.
    for (const auto& c : {Case{"Chapter_2", 4}, Case{"Dungeon_1_1", 20}}) {
        SetMoney(MoneyType::Stamina, c.stamina);
        Run(service.SweepGame(Stage(c.stage)));
        EXPECT_EQ(Balance(MoneyType::Stamina), c.stamina) << c.stage;
    }
    EXPECT_EQ(Balance(MoneyType::Gold), 0);
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(StoredValue("MapGroup_Clear_Chapter"), std::nullopt);
    EXPECT_EQ(StoredValue("MapGroup_Clear_Dungeon"), std::nullopt);
    EXPECT_EQ(announced.Count(EventDpType::OnSweepComplete), 0u);
}

TEST_P(SweepTest, TheFirstTicketOfANewDayIsSpentFromTheToppedUpCount) {
    // Puts the last reset one day back while no ticket is held, so the sweep works only if the
    // daily top-up comes before the spending.
    DailyResetAt(clock.Utc.AddDays(-1));
    Run(service.SweepGame(Stage("Dungeon_1_1")));

    int32_t topUp = 0;
    for (const auto& [id, count] : QARVO::Server::Service::TimeRewardService::DailyTickets()) {
        if (id == "mat_tk_dungeon_1") topUp = count;
    }
    // Stays 0 if the ticket is not among the daily ones; stopping here avoids a misleading failure
    // in the subtraction below.
    ASSERT_GT(topUp, 0);
    EXPECT_EQ(Held("mat_tk_dungeon_1"), topUp - MapHelper::kTicketCount);
    EXPECT_EQ(announced.Count(EventDpType::OnSweepComplete), 1u);
}

TEST_P(SweepTest, AChallengeSweepAddsTheBestScoreToTheTotal) {
    struct Case {
        uint64_t best;
        uint64_t totalBefore;
        std::optional<uint64_t> totalAfter;
    };
    // The order matters: the first case expects no stored total, and only the cache is replaced
    // between cases, not the store. The second gives 1000 + 400 = 1400.
    for (const auto& c : {Case{0, 0, std::nullopt}, Case{400, 1000, 1400}}) {
        // A new cache drops what the previous case left, so the account, the reset day and the
        // ticket are set up again.
        MyInfo::Cache() = PlayerCache();
        MyInfo::SetAuthOidAccount(AESEncryption::GetAuthOidAccount(kAccount));
        DailyResetAt(clock.Utc);
        Hold("mat_tk_challenge", 1);
        // A score of 0 is not written, so that case starts without the counter.
        if (c.best > 0) SetCounter("Rank_Score_ChallengeRaidScore", c.best);
        if (c.totalBefore > 0) SetCounter("Rank_TotalScore_ChallengeRaidScore", c.totalBefore);
        Run(service.SweepChallengeGame(Stage("Raid_1_1")));
        EXPECT_EQ(Held("mat_tk_challenge"), 0) << c.best;
        EXPECT_EQ(CachedValue("Rank_Score_ChallengeRaidScore"), c.best) << c.best;
        EXPECT_EQ(StoredValue("Rank_TotalScore_ChallengeRaidScore"), c.totalAfter) << c.best;
    }
    // Reported for both sweeps, even the one that added nothing.
    EXPECT_EQ(rankings, (std::vector<RankingType>(2, RankingType::ChallengeRaidScore)));
    EXPECT_EQ(announced.Count(EventDpType::OnSweepComplete), 2u);
}

TEST_P(SweepTest, TheLastSavedFeverGaugeIsStoredEvenWhenItIsZero) {
    // The counter holds whole numbers, so the fraction is cut off and not rounded: 100.7 becomes
    // 100.
    Run(service.SaveFeverGauge(100.7f));
    EXPECT_EQ(StoredValue("Fever_Gauge"), 100u);
    // Zero has to overwrite the 100; skipping it as "nothing to save" would bring the old gauge
    // back.
    Run(service.SaveFeverGauge(0));
    EXPECT_EQ(StoredValue("Fever_Gauge"), 0u);
    EXPECT_EQ(CachedValue("Fever_Gauge"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Backends, SweepTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
