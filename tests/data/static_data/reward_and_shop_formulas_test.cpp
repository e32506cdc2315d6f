/*
 * Checks the arithmetic and lookups behind rewards, shop products, gear names and grade options
 * against small tables of hand-written cases. Rows come from JSON text through the same conversion
 * that fills the store's tables, and are then used alone or filed in the fixture's store when the
 * code under test has to find them by id. The product tests also depend on the player's purchase
 * history and materials, which are reached through MyInfo and not through the store. That state is
 * shared by the tests, so it is emptied before each case that uses it and again when a test ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/static_data/grade_opt_info.h"
#include "data/static_data/test_store.h"
#include "player/db/consume.h"
#include "player/db/shop_history.h"
#include "player/my_info/my_info.h"

namespace {

using namespace QARVO::StaticData;
using QARVO::Model::DB::Consume;
using QARVO::Model::DB::ShopHistory;

// The store is rebuilt with each fixture, but the MyInfo collections sit behind static accessors
// and outlive it. TearDown empties both so that one test's purchases and materials cannot decide
// the result of the next.
class RewardAndShopFormulas : public testing::Test {
protected:
    StaticInfo& Store() { return store_.Store(); }
    void TearDown() override {
        MyInfo::ShopHistories().Clear();
        MyInfo::Consumes().Clear();
    }

    // One row read as the table reader reads it.
    static FixedRewardInfo Reward(const std::string& json) {
        // TableRows reads an array, so the object is wrapped in brackets to make a table of one.
        // The row is moved out because the rows object that holds it ends with this function.
        auto rows = nlohmann::ordered_json::parse("[" + json + "]").get<TableRows<FixedRewardInfo>>();
        return std::move(*rows.Rows->front());
    }
    // Adds up every Gold entry instead of taking the first, so the total is the same whether gold
    // was merged into one entry or appended as a second. GoldEntries tells those two outcomes
    // apart.
    static int64_t Gold(const FixedRewardInfo& reward) {
        int64_t gold = 0;
        // A reward may have no money list at all; value_or turns that into an empty list, and the
        // sum stays 0.
        for (const auto& money : reward.RewardInfo.Monies.value_or(std::vector<MoneyModel>{})) {
            if (money.Type == MoneyType::Gold) gold += money.Value;
        }
        return gold;
    }
    static size_t GoldEntries(const FixedRewardInfo& reward) {
        size_t entries = 0;
        // The comparison adds 1 for a Gold entry and 0 for other money types.
        for (const auto& money : reward.RewardInfo.Monies.value_or(std::vector<MoneyModel>{})) entries += money.Type == MoneyType::Gold;
        return entries;
    }

    TestStore store_;
};

TEST_F(RewardAndShopFormulas, AFixedRewardIsEmptyWithoutGoodsAndWithoutBoxes) {
    struct EmptyCase {
        const char* json;
        bool empty;
    };
    // Emptiness goes by what is present, not by amounts: an empty box list counts as no boxes, but
    // a box entry with Count 0 already makes the reward non-empty. Account experience alone does
    // too.
    const EmptyCase cases[] = {
        {R"({"Id": "r"})", true},
        {R"({"Id": "r", "RewardInfo": {}})", true},
        {R"({"Id": "r", "RewardInfo": {}, "RandomBoxes": []})", true},
        {R"({"Id": "r", "RewardInfo": {}, "RandomBoxes": [{"Key": "box", "Count": 0}]})", false},
        {R"({"Id": "r", "RewardInfo": {"Monies": [{"Type": "Gold", "Value": 5}]}})", false},
        {R"({"Id": "r", "RewardInfo": {"AccountExp": 3}})", false},
    };
    for (const auto& emptyCase : cases) EXPECT_EQ(Reward(emptyCase.json).IsEmpty(), emptyCase.empty) << emptyCase.json;
}

// Boxes are matched by key alone. In the first case the levels 4 and 7 differ, yet the counts join
// as 2 + 3 = 5 in a single box at level 0. In the last, the box already held keeps its level 3 and
// grows to 1 + 4 = 5, while the new one is appended with level 0 although its row says 9.
TEST_F(RewardAndShopFormulas, MergingSumsGoldAndBoxesOfOneKeyAndAppendsNewBoxesAtLevelZero) {
    struct MergeCase {
        const char* into;
        const char* other;
        int64_t gold;
        size_t goldEntries;
        // Compared as a list, so order counts: boxes already held come first and new keys follow.
        std::vector<RandomBoxModel> boxes;
    };
    const MergeCase cases[] = {
        {R"({"Id": "a"})", R"({"Id": "b", "RandomBoxes": [{"Key": "box", "Level": 4, "Count": 2}, {"Key": "box", "Level": 7, "Count": 3}]})",
         0, 0, {{"box", 0, 5}}},
        {R"({"Id": "a", "RewardInfo": {"Monies": [{"Type": "Gold", "Value": 50}]}})",
         R"({"Id": "b", "RewardInfo": {"Monies": [{"Type": "Gold", "Value": 100}]}})", 150, 1, {}},
        {R"({"Id": "a", "RandomBoxes": [{"Key": "kept", "Level": 3, "Count": 1}]})",
         R"({"Id": "b", "RandomBoxes": [{"Key": "new", "Level": 9, "Count": 2}, {"Key": "kept", "Level": 8, "Count": 4}]})",
         0, 0, {{"kept", 3, 5}, {"new", 0, 2}}},
    };
    for (const auto& mergeCase : cases) {
        FixedRewardInfo reward = Reward(mergeCase.into);
        const FixedRewardInfo other = Reward(mergeCase.other);
        // Merge changes the reward in place and returns that same object, so calls can be chained.
        EXPECT_EQ(&reward.Merge(&other), &reward);
        EXPECT_EQ(Gold(reward), mergeCase.gold) << mergeCase.other;
        EXPECT_EQ(GoldEntries(reward), mergeCase.goldEntries) << mergeCase.other;
        // After merging a real reward the box list exists even when neither side had one, as in
        // the gold-only case. Stopping here also protects the dereference below.
        ASSERT_TRUE(reward.RandomBoxes.has_value());
        EXPECT_EQ(*reward.RandomBoxes, mergeCase.boxes) << mergeCase.other;
        EXPECT_EQ(reward.Id, "a");
    }
}

// A null reward is accepted and leaves even the absent box list absent, unlike merging a real
// reward, which creates an empty list.
TEST_F(RewardAndShopFormulas, MergingNothingChangesNothing) {
    FixedRewardInfo reward = Reward(R"({"Id": "a", "RewardInfo": {"Monies": [{"Type": "Gold", "Value": 50}]}})");
    reward.Merge(nullptr);
    EXPECT_EQ(Gold(reward), 50);
    EXPECT_FALSE(reward.RandomBoxes.has_value());
}

// The result joins both fixed rewards with the stage's own gold and experience. For Both that is
// 30 + 20 + 100 = 150 gold in one entry, 5 + 10 = 15 experience and the single box of R1. An id
// with no row adds nothing, so Unknown has just its own 40. Twice counts the same reward two
// times: 60 gold and 2 boxes.
TEST_F(RewardAndShopFormulas, AStageClearRewardIsBuiltAnewFromItsRewardsGoldAndExp) {
    TestStore::AddRows(Store().FixedRewardInfo, R"([
        {"Id": "R1", "RewardInfo": {"Monies": [{"Type": "Gold", "Value": 30}]}, "RandomBoxes": [{"Key": "box", "Count": 1}]},
        {"Id": "R2", "RewardInfo": {"Monies": [{"Type": "Gold", "Value": 20}], "AccountExp": 5}}])");
    TestStore::AddRows(Store().MapDetailInfo, R"([
        {"Id": "Bare", "AccountExp": 7},
        {"Id": "Both", "FixedRewardId": "R1", "FixedReward2Id": "R2", "RewardGold": 100, "AccountExp": 10},
        {"Id": "Unknown", "FixedRewardId": "Missing", "RewardGold": 40},
        {"Id": "Twice", "FixedRewardId": "R1", "FixedReward2Id": "R1"}])");
    struct ClearCase {
        const char* stage;
        int64_t gold;
        size_t goldEntries;
        int64_t exp;
        int32_t boxCount;
    };
    const ClearCase cases[] = {
        {"Bare", 0, 0, 7, 0}, {"Both", 150, 1, 15, 1}, {"Unknown", 40, 1, 0, 0}, {"Twice", 60, 1, 0, 2},
    };
    for (const auto& clearCase : cases) {
        const MapDetailInfo& stage = *(*Store().MapDetailInfo)[clearCase.stage];
        // The second call has to match the first; if the method added into stored rows instead of
        // a new reward, the amounts would grow from call to call.
        for (int call = 0; call < 2; ++call) {
            const FixedRewardInfo reward = stage.MapClearFixedRewardInfo();
            EXPECT_EQ(reward.Id, std::string(clearCase.stage) + "_ClearReward");
            EXPECT_EQ(Gold(reward), clearCase.gold) << clearCase.stage;
            EXPECT_EQ(GoldEntries(reward), clearCase.goldEntries) << clearCase.stage;
            EXPECT_EQ(reward.RewardInfo.AccountExp, clearCase.exp) << clearCase.stage;
            int32_t boxes = 0;
            for (const auto& box : reward.RandomBoxes.value_or(std::vector<RandomBoxModel>{})) boxes += box.Count;
            EXPECT_EQ(boxes, clearCase.boxCount) << clearCase.stage;
        }
    }
    // R1 was merged into several results above, twice over for one stage, and its stored row must
    // still hold the original 30 gold and one box.
    EXPECT_EQ(Gold(*(*Store().FixedRewardInfo)["R1"]), 30);
    EXPECT_EQ((*Store().FixedRewardInfo)["R1"]->RandomBoxes->front().Count, 1);
}

// The target is the rewarded value plus Count, capped at 20 times Count. With a Count of 5 the cap
// is 100: 94 gives 99, 95 reaches 100 exactly, and 96 or more stays at 100. The largest uint64_t
// would wrap round to 4 if 5 were added before the cap was applied, so the limit has to be tested
// without that sum.
TEST_F(RewardAndShopFormulas, ACharacterAchievementTargetsTheRewardedValuePlusItsCountUpToTwentyRepeats) {
    CharacterAchievementInfo achievement;
    achievement.Count = 5;
    const uint64_t max = std::numeric_limits<uint64_t>::max();
    const std::pair<uint64_t, uint64_t> targets[] = {{0, 5}, {5, 10}, {94, 99}, {95, 100}, {96, 100}, {100, 100}, {250, 100}, {max, 100}};
    for (const auto& [rewarded, target] : targets) EXPECT_EQ(achievement.TargetCount(rewarded), target) << "rewarded " << rewarded;
}

// A limit of 0 means unlimited, which is why 50 purchases still allow another. Otherwise the count
// must be below the limit: 2 of 3 passes, 3 of 3 does not. A missing record is treated like a
// count of 0.
TEST_F(RewardAndShopFormulas, AProductCanBeBoughtBelowItsLimit) {
    struct BuyCase {
        int32_t limit;
        int32_t bought;  // -1: no purchase record
        bool canBuy;
    };
    const BuyCase cases[] = {{0, -1, true}, {0, 50, true}, {3, -1, true}, {3, 0, true}, {3, 2, true}, {3, 3, false}, {1, 4, false}};
    for (const auto& buyCase : cases) {
        // Without this, a case marked -1 would find the record left by the case before it.
        MyInfo::ShopHistories().Clear();
        if (buyCase.bought >= 0) {
            auto history = std::make_shared<ShopHistory>();
            history->ProductId = "p";
            history->Count = buyCase.bought;
            MyInfo::ShopHistories().Set("p", history);
        }
        ProductInfo product;
        product.Id = "p";
        product.BuyLimitCount = buyCase.limit;
        EXPECT_EQ(product.CanBuy(), buyCase.canBuy) << "limit " << buyCase.limit << ", bought " << buyCase.bought;
    }
}

// The owned count must be at least the price. A material with no record fails even at price 0,
// while a record holding 0 passes. The price keeps its fraction, so 5 owned does not cover 5.5.
TEST_F(RewardAndShopFormulas, AProductCanBeExchangedWhenTheMaterialCoversThePrice) {
    struct ExchangeCase {
        int32_t owned;  // -1: never owned
        float price;
        bool canExchange;
    };
    const ExchangeCase cases[] = {{-1, 0, false}, {-1, 5, false}, {0, 0, true}, {4, 5, false}, {5, 5, true}, {6, 5, true}, {5, 5.5f, false}};
    for (const auto& exchangeCase : cases) {
        MyInfo::Consumes().Clear();
        if (exchangeCase.owned >= 0) MyInfo::Consumes().Set("mat_coin", std::make_shared<Consume>("mat_coin", exchangeCase.owned));
        ProductInfo product;
        product.Id = "p";
        product.MaterialId = "mat_coin";
        product.Price = exchangeCase.price;
        EXPECT_EQ(product.CanExchange(), exchangeCase.canExchange) << "owned " << exchangeCase.owned << ", price " << exchangeCase.price;
    }
}

// Parts count as S rank when their common id is empty or absent, and are then named by their own
// id. The relic rows are S rank either way: rl_1 has the common id rl and is still named rl_1.
TEST_F(RewardAndShopFormulas, GearIsNamedByItsCommonIdUnlessItIsSRank) {
    TestStore::AddRows(Store().PartsInfo, R"([{"Id": "wp_1", "CommonId": "wp"}, {"Id": "wp_s", "CommonId": ""}, {"Id": "wp_none"}])");
    TestStore::AddRows(Store().RelicInfo, R"([{"Id": "rl_1", "CommonId": "rl"}, {"Id": "rl_2", "CommonId": ""}])");
    struct NameCase {
        // Parts and relics are checked through their common base type; the rows stay in the
        // store's tables and are only pointed to here.
        const EquipmentInfo* gear;
        bool sRank;
        const char* nameKey;
    };
    const NameCase cases[] = {
        {(*Store().PartsInfo)["wp_1"], false, "wp"},      {(*Store().PartsInfo)["wp_s"], true, "wp_s"},
        {(*Store().PartsInfo)["wp_none"], true, "wp_none"}, {(*Store().RelicInfo)["rl_1"], true, "rl_1"},
        {(*Store().RelicInfo)["rl_2"], true, "rl_2"},
    };
    for (const auto& nameCase : cases) {
        ASSERT_NE(nameCase.gear, nullptr);
        EXPECT_EQ(nameCase.gear->Is_SRankItem(), nameCase.sRank) << nameCase.nameKey;
        EXPECT_EQ(nameCase.gear->GetCommonId(), nameCase.nameKey);
        EXPECT_EQ(nameCase.gear->Name(), std::string("Data_EquipmentInfo_") + nameCase.nameKey + "_Name");
        EXPECT_EQ(nameCase.gear->Desc(), std::string("Data_EquipmentInfo_") + nameCase.nameKey + "_Desc");
    }
}

// The option type is compared as it stands, so different case or a trailing space leaves the
// option unresolved.
TEST_F(RewardAndShopFormulas, AGradeOptionResolvesOnlyForTheExactOptionType) {
    // The id exists in every case, so a null result can only come from the option type.
    TestStore::AddRows(Store().SubStatInfo, R"([{"Id": "opt_1"}])");
    struct OptionCase {
        const char* optionType;
        bool subStat;
    };
    const OptionCase cases[] = {{"Stat", true}, {"stat", false}, {"STAT", false}, {"Stat ", false}, {"", false}, {"Other", false}};
    for (const auto& optionCase : cases) {
        GradeOptInfo option;
        option.Id = "opt_1";
        option.OptionType = optionCase.optionType;
        // Both results are passed by reference. No case here resolves to an event, not even the
        // one that finds a sub stat.
        const SubStatInfo* subStat = nullptr;
        const ::EventsData* event = nullptr;
        option.GetGradeOption(subStat, event);
        EXPECT_EQ(subStat != nullptr, optionCase.subStat) << '"' << optionCase.optionType << '"';
        EXPECT_EQ(event, nullptr) << '"' << optionCase.optionType << '"';
    }
}

}  // namespace
