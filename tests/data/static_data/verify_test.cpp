/*
 * Checks that design rows are refused when they point to rewards, items, materials, events or stat
 * rows that are not in the store, and pins the exact message for each. Most tests file one row
 * through LogOf and call its Verify directly, without the post-load step. Those about item keys
 * and level caps run PostInit instead and read the table, key and log from the DesignDataError it
 * throws. A few cover null values in the JSON, which may fail earlier, while the row is being
 * read.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/static_data/test_store.h"

namespace {

using namespace QARVO::StaticData;

// Each case adds rows of its own next to a few known rewards, items and events, and checks one
// row's verification.
class RowVerify : public testing::Test {
protected:
    // Verify looks ids up in the store, so these are the ids a row may use and still pass. Ids
    // with Gone in them are filed nowhere.
    void SetUp() override {
        TestStore::AddRows(Store().FixedRewardInfo, R"([{"Id": "Reward_Known", "RewardInfo": {}}])");
        TestStore::AddRows(Store().RandomRewardInfo, R"([{"Id": "gacha_random_known"}])");
        TestStore::AddRows(Store().MaterialInfo, R"([{"Id": "mat_coin_known"}])");
        TestStore::AddRows(Store().EventInfo, R"([{"Id": "Event_Known"}])");
    }

    StaticInfo& Store() { return store_.Store(); }

    // Verifies the only row of the table.
    template <class TKey, class TValue>
    std::string LogOf(const std::unique_ptr<KeyValueInfo<TKey, TValue>>& table, std::string_view rowJson, bool expected) {
        // The table has to be empty beforehand. The check below takes the first row of the list,
        // which would be another row if SetUp or the test had already filled this table.
        TestStore::AddRows(table, "[" + std::string(rowJson) + "]");
        // Verify must overwrite the log even when it succeeds; if it left the text alone, the
        // passing cases would see this word instead of an empty string.
        std::string log = "stale";
        const TValue& row = *table->GetList().begin();
        EXPECT_EQ(row.Verify(log), expected) << rowJson;
        return log;
    }

    TestStore store_;
};

// An empty reward id means no reward. It is not looked up, and the row passes with an empty log.
TEST_F(RowVerify, BoxNamesItselfForAMissingReward) {
    EXPECT_EQ(LogOf(Store().BoxInfo, R"({"Id": "box_a", "FixedRewardId": "", "RandomRewardId": ""})", true), "");
}

// The key in the message is the id of the box, not the reward id that was not found.
TEST_F(RowVerify, BoxWithAMissingFixedReward) {
    EXPECT_EQ(LogOf(Store().BoxInfo, R"({"Id": "box_a", "FixedRewardId": "Reward_Gone", "RandomRewardId": "gacha_random_known"})", false),
              "key is not in FixedRewardInfo. key: box_a");
}

// The fixed reward exists here, so the check goes on to the random one.
TEST_F(RowVerify, BoxWithAMissingRandomReward) {
    EXPECT_EQ(LogOf(Store().BoxInfo, R"({"Id": "box_a", "FixedRewardId": "Reward_Known", "RandomRewardId": "gacha_random_gone"})", false),
              "key is not in RandomRewardInfo. key: box_a");
}

// Two ids are bad, FixedReward2Id and the first star reward, and only the former is reported. The
// message gives the member's name and the bad id, unlike the one for boxes.
TEST_F(RowVerify, StageReportsTheFirstBadIdInMemberOrder) {
    EXPECT_EQ(LogOf(Store().MapDetailInfo,
                    R"({"Id": "Chapter_1", "FixedRewardId": "Reward_Known", "FixedReward2Id": "Reward_Gone2",
                        "StarReward": {"One": "Reward_Gone1", "Two": "", "Three": ""}})",
                    false),
              "key is not in FixedRewardInfo. FixedReward2Id: Reward_Gone2");
}

// One blank star reward is enough here for the whole bundle to count as empty, although One and
// Three are set and known.
TEST_F(RowVerify, StageWithOnlyThreeStarsSetPasses) {
    EXPECT_EQ(LogOf(Store().MapDetailInfo, R"({"Id": "Chapter_1", "StarReward": {"One": "Reward_Known", "Two": "", "Three": "Reward_Known"}})", true),
              "");
    EXPECT_TRUE((*Store().MapDetailInfo->GetList().begin()).StarReward.IsEmpty());
}

// Item ids are checked against ItemKeys, which PostInit gathers from the tables, so this needs the
// whole step and not just Verify. The first item matches the part filed above; the second is the
// one reported.
TEST_F(RowVerify, FixedRewardItemsMustBeKnownItems) {
    TestStore::AddRows(Store().PartsInfo, R"([{"Id": "Eq_Parts_Weapon_Std", "EquipmentSlotType": "Weapon"}])");
    TestStore::AddRows(Store().FixedRewardInfo,
                       R"([{"Id": "Reward_Items", "RewardInfo": {"Items": [{"Id": "Eq_Parts_Weapon_Std", "Count": 1},
                                                                           {"Id": "Eq_Parts_Gone", "Count": 1}]}}])");
    try {
        Store().PostInit();
        ADD_FAILURE() << "the load went on past an unknown item";
    } catch (const DesignDataError& error) {
        EXPECT_EQ(error.Table(), "FixedRewardInfo");
        EXPECT_EQ(error.Key(), "Reward_Items");
        // The text joins the table's type, the row's key and the log that Verify wrote, so a
        // change to any of these changes this string.
        EXPECT_EQ(std::string(error.what()),
                  "Verify failed, KeyValueInfo<string,QARVO::StaticData::FixedRewardInfo>, Key : Reward_Items, Log : "
                  "key is not in ItemKeys. key: Eq_Parts_Gone");
    }
}

// A null bundle, list or text is read as if it were absent: nothing fails to load, and the row
// then counts as empty or as having no reward.
TEST_F(RowVerify, RowsWithNullBundlesListsAndTextsLoad) {
    TestStore::AddRows(Store().FixedRewardInfo, R"([{"Id": "Reward_Null", "RewardInfo": null, "RandomBoxes": null}])");
    const FixedRewardInfo& reward = *Store().FixedRewardInfo->Item("Reward_Null", false);
    std::string log;
    EXPECT_TRUE(reward.Verify(log)) << log;
    EXPECT_TRUE(reward.IsEmpty());
    TestStore::AddRows(Store().EventInfo, R"([{"Id": "Event_Null", "Shortcuts": null}])");
    EXPECT_FALSE(Store().EventInfo->Item("Event_Null", false)->HaveShortcut());
    EXPECT_EQ(LogOf(Store().MapDetailInfo, R"({"Id": "Chapter_1", "FixedRewardId": null, "StarReward": null, "BenCharacters": null})", true),
              "");
}

// Null is refused for a number, unlike for a bundle or list. The path in the message starts with
// the row's index in the array, counted from 0.
TEST_F(RowVerify, ANullNumberNamesItsMember) {
    try {
        TestStore::AddRows(Store().FixedRewardInfo, R"([{"Id": "Reward_Bad", "RewardInfo": {"AccountExp": null}}])");
        ADD_FAILURE() << "a null number was read";
    } catch (const JsonReadError& error) {
        EXPECT_STREQ(error.what(), "[0].RewardInfo.AccountExp: expected an integer, found null");
    }
}

TEST_F(RowVerify, MissionRewardMustExist) {
    EXPECT_EQ(LogOf(Store().DailyQuestInfo, R"({"Id": "Daily_A", "FixedRewardId": "Reward_Gone"})", false),
              "key is not in FixedRewardInfo. FixedRewardId: Reward_Gone");
}

// A product may not leave its reward empty, whereas a box with empty reward ids passes.
TEST_F(RowVerify, ProductMustGrantSomething) {
    EXPECT_EQ(LogOf(Store().ProductInfo, R"({"Id": "Shop_A", "Payment": "Jewel", "FixedRewardId": ""})", false), "FixedRewardId is empty");
}

TEST_F(RowVerify, ProductRewardMustExist) {
    EXPECT_EQ(LogOf(Store().ProductInfo, R"({"Id": "Shop_A", "Payment": "Jewel", "FixedRewardId": "Reward_Gone"})", false),
              "key is not in FixedRewardInfo. FixedRewardId: Reward_Gone");
}

// The reward is known, so only the material id is left to fail.
TEST_F(RowVerify, ProductPaidInMaterialsNeedsTheMaterial) {
    EXPECT_EQ(LogOf(Store().ProductInfo,
                    R"({"Id": "Shop_A", "Payment": "Material", "MaterialId": "mat_coin_gone", "FixedRewardId": "Reward_Known"})", false),
              "key is not in MaterialInfo. MaterialId: mat_coin_gone");
}

TEST_F(RowVerify, ProductPaidInAKnownMaterialPasses) {
    EXPECT_EQ(LogOf(Store().ProductInfo,
                    R"({"Id": "Shop_A", "Payment": "Material", "MaterialId": "mat_coin_known", "FixedRewardId": "Reward_Known"})", true),
              "");
}

// The common reward exists, so the check moves on to the premium one. Here the key in the message
// is the missing reward itself.
TEST_F(RowVerify, SeasonLevelChecksCommonThenPremium) {
    EXPECT_EQ(LogOf(Store().SeasonPassRewardInfo,
                    R"({"SeasonId": 1, "Level": 1, "CommonFixedRewardId": "Reward_Known", "PremiumFixedRewardId": "Reward_Gone"})", false),
              "key is not in FixedRewardInfo. key: Reward_Gone");
}

// The empty id in the middle is skipped and the known rewards on both sides pass.
TEST_F(RowVerify, GrowthFundPassesWithAnEmptyTrack) {
    EXPECT_EQ(LogOf(Store().GrowthFoundRewardInfos,
                    R"({"Page": 1, "Level": 5, "CommonRewardId": "Reward_Known", "EpicRewardId": "", "UniqueRewardId": "Reward_Known"})", true),
              "");
}

TEST_F(RowVerify, AttendanceNeedsItsEvent) {
    EXPECT_EQ(LogOf(Store().AttendanceInfo, R"({"EventId": "Event_Gone", "Days": 7})", false), "There is no Id in EventInfo");
}

TEST_F(RowVerify, AttendanceOfAKnownEvent) {
    EXPECT_EQ(LogOf(Store().AttendanceInfo, R"({"EventId": "Event_Known", "Days": 7})", true), "");
    // The row is filed under its EventId. Its reward list is empty because no reward rows were
    // added.
    EXPECT_TRUE(Store().AttendanceInfo->Item("Event_Known", false)->RewardInfos.empty());
}

// The slot has rows for Common and Rare only, so the list of gaps begins with UnCommon, UnCommon_1
// and Rare_1. It goes on after that, so the test compares only the start of the log; rfind from
// position 0 finds a match only there.
TEST_F(RowVerify, GearNeedsAMainStatRowForEveryGrade) {
    TestStore::AddRows(Store().MainStatInfo, R"([{"Id": "Belt", "Grade": "Common"}, {"Id": "Belt", "Grade": "Rare"}])");
    const std::string log = LogOf(Store().PartsInfo, R"({"Id": "Eq_Parts_Belt_01", "EquipmentSlotType": "Belt"})", false);
    EXPECT_EQ(log.rfind("MainStatInfo has no row for Belt at grades: UnCommon, UnCommon_1, Rare_1,", 0), 0u) << log;
}

// The store's post-load step stops at the cap whose rows are missing and names it.
TEST_F(RowVerify, ALevelCapNeedsItsLevelUpAndAmplifyRows) {
    // The cap below is 3, and between the two levels filed here level 1 is missing.
    TestStore::AddRows(Store().EquipmentLevelUpInfo, R"([{"Level": 0}, {"Level": 2}])");
    std::string amplifyRows;
    // Amplify steps 0 to 49 are filed without a gap, which leaves the level-up rows as the part to
    // be reported.
    for (int step = 0; step < 50; ++step) amplifyRows += (step == 0 ? "" : ",") + std::string(R"({"Amp": )") + std::to_string(step) + "}";
    TestStore::AddRows(Store().EquipmentAmplifyingInfo, "[" + amplifyRows + "]");
    TestStore::AddRows(Store().EquipmentMaxLevelInfos, R"([{"Grade": "Common", "MaxLevel": 3}])");
    try {
        Store().PostInit();
        ADD_FAILURE() << "the load passed";
    } catch (const DesignDataError& error) {
        EXPECT_EQ(error.Table(), "EquipmentMaxLevelInfo");
        EXPECT_EQ(error.Key(), "Common");
        // Only this part of the message is matched, not the type and key text before it.
        EXPECT_NE(std::string(error.what()).find("Log : missing EquipmentLevelUpInfo levels: 1"), std::string::npos) << error.what();
    }
}

}  // namespace
