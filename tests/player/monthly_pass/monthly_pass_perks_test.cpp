/*
 * Checks what the monthly passes give, when their daily reward is due and how a product id is read
 * from text. One table of four passes serves every test, while the clock is set to the same
 * instant before each. Claims are written into the TimeRewards cache, and CanEverydayReward weighs
 * them against that clock's daily reset.
 */
#include <gtest/gtest.h>

#include "foundation/time/server_time.h"
#include "data/static_data/monthly_fee_info.h"
#include "platform/core/log.h"
#include "player/monthly_pass/monthly_fee_helper.h"
#include "data/static_data/monthly_fee_product_check.h"
#include "player/my_info/my_info.h"
#include "player/rules_support/design_tables.h"
#include "support/fresh_context.h"

namespace {

using QARVO::StaticData::MonthlyFeeInfo;

// A second Normal row comes after the first one and must not count.
bool LoadPassTables() {
    return DesignTables::Load({
        {"MonthlyFeeInfo", R"([
            {"ProductId": 1, "Type": "Normal", "EverydayReward": "", "AddMaxStamina": 10, "IncomeGold": 10, "WeightValue": 0, "Stats": []},
            {"ProductId": 2, "Type": "Premium", "EverydayReward": "", "AddMaxStamina": 20, "IncomeGold": 20, "WeightValue": 0, "Stats": []},
            {"ProductId": 3, "Type": "Normal", "EverydayReward": "", "AddMaxStamina": 99, "IncomeGold": 99, "WeightValue": 0, "Stats": []},
            {"ProductId": 4, "Type": "Jewel_VIP", "EverydayReward": "", "AddMaxStamina": 50, "IncomeGold": 50, "WeightValue": 0, "Stats": []}
        ])"},
    });
}

class MonthlyPassPerksTest : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    static void SetUpTestSuite() { ASSERT_TRUE(LoadPassTables()); }
    void SetUp() override {
        // 10:00 in the player's zone (UTC+9), so today's reset was at 15:00 UTC yesterday.
        clock.SetServerTime(platform::DateTime(2026, 3, 10, 1, 0, 0, platform::DateTimeKind::Utc), platform::TimeSpan::FromHours(9));
    }

    // The enum's name serves as both the table key and the document's own key. A later claim of
    // the same type takes the place of the earlier one, which the last step of the daily test
    // relies on.
    static void Claimed(TimeRewardType type, platform::DateTime at) {
        const std::string key = platform::EnumToString(type);
        MyInfo::TimeRewards().Set(key, std::make_shared<QARVO::Model::DB::TimeReward>(key, at));
    }

    // Handed to the helper as an argument, so the result doesn't hang on the time at which the
    // tests run.
    ServerTime clock;
};

TEST_F(MonthlyPassPerksTest, TheFirstNormalAndPremiumRowsGiveStaminaAndGoldIncome) {
    // 10 from the first Normal row plus 20 from Premium. Counting the second Normal row would add
    // 99 and the Jewel_VIP row 50, so a wrong pick shows in the sum.
    EXPECT_EQ(MonthlyFeeHelper::GetAddMaxStamina(), 30);
    // The income is a multiplier made from percentages: 1 + (10 + 20) / 100 = 1.3.
    EXPECT_FLOAT_EQ(MonthlyFeeHelper::GetIncomeGold(), 1.3f);
    EXPECT_TRUE(MonthlyFeeHelper::SweepOn());
    EXPECT_TRUE(MonthlyFeeHelper::SkipAds());
    EXPECT_TRUE(MonthlyFeeHelper::DoubleAdsReward());
}

TEST_F(MonthlyPassPerksTest, OnlyPremiumHasADailyClaimOfItsOwn) {
    EXPECT_EQ(MonthlyFeeHelper::ToEverydayTimeRewardType(MonthlyFeeType::Premium), TimeRewardType::MonthlyFeePremium_Reward);
    // The jewel passes share the Normal claim, so claiming one of these three uses up the day for
    // the others as well.
    for (MonthlyFeeType type : {MonthlyFeeType::Normal, MonthlyFeeType::Jewel_VIP, MonthlyFeeType::Jewel_VVIP}) {
        EXPECT_EQ(MonthlyFeeHelper::ToEverydayTimeRewardType(type), TimeRewardType::MonthlyFeeNormal_Reward);
    }
}

// The last reset was on 9 March at 15:00 UTC. A claim at 16:00 lies after it and blocks the
// reward, one at 14:00 lies before it and leaves the reward due, and so does having no claim.
TEST_F(MonthlyPassPerksTest, TheDailyRewardIsDueOncePerDailyReset) {
    // GetInfo gives null for an id without a row, so these three ids must stay in the table for
    // the dereference to hold.
    const MonthlyFeeInfo& normal = *MonthlyFeeHelper::GetInfo("1");
    const MonthlyFeeInfo& premium = *MonthlyFeeHelper::GetInfo("2");
    const MonthlyFeeInfo& vip = *MonthlyFeeHelper::GetInfo("4");
    EXPECT_TRUE(MonthlyFeeHelper::CanEverydayReward(normal, clock));
    Claimed(TimeRewardType::MonthlyFeeNormal_Reward, platform::DateTime(2026, 3, 9, 16, 0, 0, platform::DateTimeKind::Utc));
    EXPECT_FALSE(MonthlyFeeHelper::CanEverydayReward(normal, clock));
    // No Jewel_VIP claim was made; the Normal one counts for it, while Premium below stays due.
    EXPECT_FALSE(MonthlyFeeHelper::CanEverydayReward(vip, clock));
    EXPECT_TRUE(MonthlyFeeHelper::CanEverydayReward(premium, clock));
    Claimed(TimeRewardType::MonthlyFeeNormal_Reward, platform::DateTime(2026, 3, 9, 14, 0, 0, platform::DateTimeKind::Utc));
    EXPECT_TRUE(MonthlyFeeHelper::CanEverydayReward(normal, clock));
}

// `decimal` and `key` are separate because "7" is a good number that merely has no row.
struct ProductIdCase {
    const char* productId;
    int32_t key;  // 0: no row
    bool decimal;
};

class PassProductIdTest : public MonthlyPassPerksTest, public ::testing::WithParamInterface<ProductIdCase> {};

// GetInfo and Verify must agree on what a number is. A missing row is no error and logs nothing;
// unreadable text logs one error and makes Verify give a reason.
TEST_P(PassProductIdTest, ReadsTheIdAsADecimalNumber) {
    platform::ScopedLogCapture log;
    const MonthlyFeeInfo* info = MonthlyFeeHelper::GetInfo(GetParam().productId);
    // No row has ProductId 0, so 0 can stand for a null result.
    EXPECT_EQ(info != nullptr ? info->ProductId : 0, GetParam().key);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), GetParam().decimal ? 0u : 1u);
    std::string checkLog;
    EXPECT_EQ(MonthlyFeeProductCheck::Verify(GetParam().productId, checkLog), GetParam().decimal);
    EXPECT_EQ(checkLog.empty(), GetParam().decimal) << checkLog;
}

// Blanks around the number and a sign are accepted. "2a" is refused as a whole rather than read as
// 2, and 99999999999 is beyond the 32-bit limit of 2147483647.
INSTANTIATE_TEST_SUITE_P(Ids, PassProductIdTest,
                         ::testing::Values(ProductIdCase{"2", 2, true}, ProductIdCase{" 3 ", 3, true}, ProductIdCase{"+1", 1, true},
                                           ProductIdCase{"7", 0, true}, ProductIdCase{"-1", 0, true},
                                           ProductIdCase{"Shop_Monthly", 0, false}, ProductIdCase{"", 0, false},
                                           ProductIdCase{"2a", 0, false}, ProductIdCase{"99999999999", 0, false}));

}  // namespace
