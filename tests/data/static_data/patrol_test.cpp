/*
 * Checks what a patrol pays for the minutes held, which band of stages applies, and when the rapid
 * reward may be taken again. SetUp files stages, step rewards and three bands, then builds the
 * indexes. The tests shape the player through the static MyInfo collections and call the static
 * PatrolInfo functions, which take no store or player as arguments. Since MyInfo outlives a test,
 * TearDown has to empty what was set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/static_data/test_store.h"
#include "player/db/document_fields.h"
#include "player/goods/consume_model_helper.h"
#include "player/goods/money_model_helper.h"
#include "player/my_info/my_info.h"

namespace {

using namespace QARVO::StaticData;
using platform::DateTime;
using platform::DateTimeKind;

// Stages Chapter_1 to Chapter_12 of the first chapter pay 120 + 10 n gold and 24 + 12 n exp a
// clear; each band's rewards grant one of a marker material per step, so counts show how often
// each step was granted.
class Patrol : public testing::Test {
protected:
    void SetUp() override {
        std::string stages = "[";
        // With n counted from 1, gold is 120 + 10 (n - 1) and exp is 24 + 12 (n - 1): Chapter_1
        // pays 120 and 24, Chapter_12 pays 230 and 156.
        for (int n = 1; n <= 12; ++n) {
            stages += (n > 1 ? "," : "") + std::string(R"({"Id": "Chapter_)") + std::to_string(n) +
                      R"(", "GroupType": "Chapter_1", "MapUI": {"Number": )" + std::to_string(n) + R"(}, "RewardGold": )" +
                      std::to_string(120 + 10 * n - 10) + R"(, "AccountExp": )" + std::to_string(24 + 12 * (n - 1)) + "}";
        }
        // The loop leaves the array open; this last row closes it. It has the highest number, 30,
        // but belongs to Chapter_2, so a lookup that ignored the group would pick it.
        TestStore::AddRows(Store().MapDetailInfo, stages + R"(, {"Id": "Chapter2_1", "GroupType": "Chapter_2", "MapUI": {"Number": 30}}])");
        std::string rewards = "[";
        for (const char* step : {"120", "160", "200", "240"}) {
            // The text starts as a single bracket, so a size above 1 means a row is already there
            // and a comma is due.
            rewards += std::string(rewards.size() > 1 ? "," : "") + R"({"Id": "Reward_P)" + step +
                       R"(", "RewardInfo": {"Consumes": [{"Id": "mat_p)" + step + R"(", "Count": 1}]}})";
        }
        TestStore::AddRows(Store().FixedRewardInfo, rewards + "]");
        // The bands overlap: number 12 lies inside Patrol_2 and is also the lower bound of
        // Patrol_3. The tests expect Patrol_2 for it. Nothing reaches past 30.
        TestStore::AddRows(Store().PatrolInfo, R"([
            {"Id": "Patrol_1", "ChapterMinNum": -1, "ChapterNum": 10, "FixedRewardIds": ["Reward_P120", "Reward_P160", "Reward_P200", "Reward_P240"]},
            {"Id": "Patrol_2", "ChapterMinNum": 10, "ChapterNum": 20, "FixedRewardIds": ["Reward_P120", "Reward_P160"]},
            {"Id": "Patrol_3", "ChapterMinNum": 12, "ChapterNum": 30, "FixedRewardIds": []}])");
        Store().PostInit();
    }
    // Records left here would change the band, the rates or the rapid reward seen by the next
    // test.
    void TearDown() override {
        MyInfo::MapClears().Clear();
        MyInfo::TimeRewards().Clear();
        MyInfo::Auth().reset();
    }

    static void Clear(int upTo) {
        for (int n = 1; n <= upTo; ++n) {
            const std::string id = "Chapter_" + std::to_string(n);
            MyInfo::MapClears().Set(id, std::make_shared<QARVO::Model::DB::MapClear>(id, 3));
        }
    }

    StaticInfo& Store() { return store_.Store(); }
    TestStore store_;
};

// The last four fields are the counts of the marker materials, one for each step reward of the
// band.
struct MinutesCase {
    int32_t minutes;
    int64_t gold;
    int32_t exp;
    int32_t step120, step160, step200, step240;
};

class PatrolMinutes : public Patrol, public testing::WithParamInterface<MinutesCase> {};

// Gold and exp are paid per full ten minutes, and step rewards once per full 120, 160, 200 or 240
// minutes. For 119 minutes that is 11 shares, so 110 gold and 22 exp, and no step. For 720 it is
// 72 shares and 6, 4, 3 and 3 steps. Time above 720 adds nothing, so 5000 gives the same, and a
// negative time gives zero.
TEST_P(PatrolMinutes, GrantsSharesAndStepRewardsOfTheHeldMinutes) {
    const MinutesCase& expected = GetParam();
    const FixedRewardInfo reward = PatrolInfo::GetPatrolReward(expected.minutes);
    const auto consumes = reward.RewardInfo.Consumes.value_or(std::vector<ConsumeModel>{});
    EXPECT_EQ(reward.Key(), "PatrolTimeReward");
    EXPECT_EQ(MoneyModelHelper::GetValue(reward.RewardInfo.Monies.value_or(std::vector<MoneyModel>{}), MoneyType::Gold), expected.gold);
    EXPECT_EQ(reward.RewardInfo.AccountExp, expected.exp);
    EXPECT_EQ(ConsumeModelHelper::GetValue(consumes, "mat_p120"), expected.step120);
    EXPECT_EQ(ConsumeModelHelper::GetValue(consumes, "mat_p160"), expected.step160);
    EXPECT_EQ(ConsumeModelHelper::GetValue(consumes, "mat_p200"), expected.step200);
    EXPECT_EQ(ConsumeModelHelper::GetValue(consumes, "mat_p240"), expected.step240);
}

// No stage cleared: the rates of Chapter_1 (10 gold and 2 exp a share of ten minutes), band Patrol_1.
INSTANTIATE_TEST_SUITE_P(NewPlayer, PatrolMinutes,
                         testing::Values(MinutesCase{-30, 0, 0, 0, 0, 0, 0}, MinutesCase{9, 0, 0, 0, 0, 0, 0},
                                         MinutesCase{10, 10, 2, 0, 0, 0, 0}, MinutesCase{119, 110, 22, 0, 0, 0, 0},
                                         MinutesCase{120, 120, 24, 1, 0, 0, 0}, MinutesCase{240, 240, 48, 2, 1, 1, 1},
                                         MinutesCase{720, 720, 144, 6, 4, 3, 3}, MinutesCase{5000, 720, 144, 6, 4, 3, 3}));

TEST_F(Patrol, ANewPlayerBelongsToTheFirstBand) {
    EXPECT_EQ(PatrolInfo::GetInfo()->Key(), "Patrol_1");
}

// A share is a twelfth of the stage's pay, rounded down before it is multiplied: 230 / 12 gives
// 19, so 720 minutes pay 1368 gold, where rounding at the end would give 1380.
TEST_F(Patrol, TheHighestClearedNumberPicksTheBandAndTheRates) {
    Clear(12);
    MyInfo::MapClears().Set("Chapter2_1", std::make_shared<QARVO::Model::DB::MapClear>("Chapter2_1", 1));
    EXPECT_EQ(PatrolInfo::GetInfo()->Key(), "Patrol_2");
    const FixedRewardInfo reward = PatrolInfo::GetPatrolReward(720);
    // Chapter_12 pays 230 gold (19 a share) and 156 exp (13 a share); the band lists two rewards only.
    EXPECT_EQ(reward.RewardInfo.Monies->front().Value, 72 * 19);
    EXPECT_EQ(reward.RewardInfo.AccountExp, 72 * 13);
    // Repeated grants of one material are merged, so two listed rewards leave two entries however
    // many steps were reached.
    EXPECT_EQ(reward.RewardInfo.Consumes->size(), 2u);
}

// Number 40 is above the last band's upper bound of 30, so GetInfo returns null. The rates still
// come from the cleared stage: 12 gold make 1 a share, hence 72. The row is filed after PostInit
// and is found all the same.
TEST_F(Patrol, NoBandGrantsOnlyGoldAndExp) {
    TestStore::AddRows(Store().MapDetailInfo, R"([{"Id": "Chapter_40", "GroupType": "Chapter_1", "MapUI": {"Number": 40}, "RewardGold": 12}])");
    MyInfo::MapClears().Set("Chapter_40", std::make_shared<QARVO::Model::DB::MapClear>("Chapter_40", 1));
    EXPECT_EQ(PatrolInfo::GetInfo(), nullptr);
    const FixedRewardInfo reward = PatrolInfo::GetPatrolReward(720);
    EXPECT_EQ(reward.RewardInfo.Monies->front().Value, 72);
    EXPECT_TRUE(!reward.RewardInfo.Consumes || reward.RewardInfo.Consumes->empty());
}

TEST_F(Patrol, APatrolRecordIsMadeFromTheAccountCreation) {
    const DateTime created(2026, 2, 3, 4, 5, 6, DateTimeKind::Utc);
    MyInfo::Auth() = std::make_shared<QARVO::Model::DB::Auth>();
    MyInfo::Auth()->Created = QARVO::Model::DB::document_detail::FromDateTime(created);
    const auto record = PatrolInfo::GetPatrolTimeReward();
    EXPECT_EQ(record->RewardType, "Patrol");
    EXPECT_EQ(record->RewardTime, created);
    // Both calls must return the same object, so the record is kept after it is first made and not
    // rebuilt.
    EXPECT_EQ(PatrolInfo::GetPatrolTimeReward(), record);
}

// No record at all allows the reward. One from 10:00 on the same day blocks it, and one from noon
// the day before no longer does, because a daily reset lies in between. Setting the same key again
// replaces the older record.
TEST_F(Patrol, RapidPatrolOncePerDailyReset) {
    ServerTime clock;
    clock.SetServerTime(DateTime(2026, 5, 10, 12, 0, 0, DateTimeKind::Utc), platform::TimeSpan::Zero);
    EXPECT_TRUE(PatrolInfo::CanGetRapidReward(clock));
    MyInfo::TimeRewards().Set("Patrol_RapidReward", std::make_shared<QARVO::Model::DB::TimeReward>("Patrol_RapidReward", clock.Utc.AddHours(-2)));
    EXPECT_FALSE(PatrolInfo::CanGetRapidReward(clock));
    MyInfo::TimeRewards().Set("Patrol_RapidReward", std::make_shared<QARVO::Model::DB::TimeReward>("Patrol_RapidReward", clock.Utc.AddDays(-1)));
    EXPECT_TRUE(PatrolInfo::CanGetRapidReward(clock));
}

// The id is put together from slot and point, so 2 and 1 lead to Totem_2_1. A pair without a row
// gives null, which callers have to check.
TEST_F(Patrol, TotemsAreFoundBySlotAndPoint) {
    TestStore::AddRows(Store().TotemInfo, R"([{"Id": "Totem_2_1", "GeneratorId": "Gen_Totem", "AddCount": 2}])");
    EXPECT_EQ(TotemInfo::GetTotemInfo(2, 1)->AddCount, 2);
    EXPECT_EQ(TotemInfo::GetTotemInfo(1, 1), nullptr);
}

}  // namespace
