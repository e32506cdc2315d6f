/*
 * Tests the small models that rewards are made of, such as money, consumables, items, random boxes
 * and status changes, and the helpers that merge them into lists. The money, consumable and box
 * helpers add to a matching entry or append a new one, but they differ in how they treat a zero.
 * Consumables take their grade and kind from a material row, so those tests fill a store first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/static_data/reward_info_helper.h"
#include "data/static_data/status_delta.h"
#include "data/static_data/test_store.h"
#include "player/goods/consume_model_helper.h"
#include "player/goods/item_model_helper.h"
#include "player/goods/money_model_helper.h"

namespace {

TEST(MoneyModel, NamesItsKindOrItsNumber) {
    EXPECT_EQ(MoneyModel(MoneyType::Gold, 100).ToString(), "[Gold:100]");
    EXPECT_EQ(MoneyModel(MoneyType::Gold, 100).ToUserLog(), "[Gold:100]");
    // A kind without a name falls back to its number as the key.
    EXPECT_EQ(MoneyModel(static_cast<MoneyType>(150), 3).Key(), "150");
}

TEST(MoneyModelHelper, KeepsOneEntryPerKindInArrivalOrder) {
    std::vector<MoneyModel> list;
    // A zero amount of a kind not yet listed leaves the list empty.
    MoneyModelHelper::Merge(list, MoneyType::Gold, 0);
    EXPECT_TRUE(list.empty());
    MoneyModelHelper::Merge(list, {{MoneyType::Gold, 100}, {MoneyType::Jewel, 5}, {MoneyType::Gold, 50}});
    // The second gold amount joins the first, 100 + 50 = 150, and gold keeps its place ahead of
    // the jewels.
    EXPECT_EQ(list, (std::vector<MoneyModel>{{MoneyType::Gold, 150}, {MoneyType::Jewel, 5}}));
    EXPECT_EQ(MoneyModelHelper::GetValue(list, MoneyType::Jewel), 5);
    EXPECT_EQ(MoneyModelHelper::GetValue(list, MoneyType::Stamina), 0);
}

TEST(MoneyModelHelper, ASumPastTheRangeWrapsInsteadOfFailing) {
    std::vector<MoneyModel> list{{MoneyType::Gold, INT64_MAX}};
    MoneyModelHelper::Merge(list, MoneyType::Gold, 1);
    // Signed overflow is undefined in C++, so a plain signed addition in the helper would not
    // guarantee this wrapped value.
    EXPECT_EQ(list.front().Value, INT64_MIN);
}

TEST(ConsumeModelHelper, AppendsNewIdsEvenWithNoCount) {
    std::vector<ConsumeModel> list;
    // Unlike money, a new id with count 0 gets an entry, which the next merge raises to 2. Ids are
    // compared with case, so the upper-case id gets an entry of its own.
    ConsumeModelHelper::Merge(list, "mat_sc_Rune", 0);
    ConsumeModelHelper::Merge(list, {{"mat_sc_Rune", 2}, {"MAT_SC_RUNE", 1}});
    EXPECT_EQ(list, (std::vector<ConsumeModel>{{"mat_sc_Rune", 2}, {"MAT_SC_RUNE", 1}}));
    EXPECT_EQ(ConsumeModelHelper::GetValue(list, "mat_sc_Rune"), 2);
    EXPECT_EQ(ConsumeModelHelper::GetValue(list, "mat_sc_Relic"), 0);
}

struct ItemFields {
    int32_t level;
    int64_t serial;
    // Level and serial expected once the constructor has adjusted them.
    int32_t storedLevel;
    int64_t storedSerial;
};

class ItemModelFields : public testing::TestWithParam<ItemFields> {};

TEST_P(ItemModelFields, AdjustsLevelAndSerialOnlyWhenBuilt) {
    const ItemFields& fields = GetParam();
    const ItemModel built("Eq_Rune_Hp", 1, fields.level, Grade::Rare, 0, fields.serial);
    EXPECT_EQ(built.Level, fields.storedLevel);
    EXPECT_EQ(built.Serial, fields.storedSerial);
    // Copying keeps the stored serial.
    EXPECT_EQ(ItemModel(built).Serial, fields.storedSerial);

    ItemModel issued = built;
    // The setter stores what it is given, so a 0 stays 0 here although the constructor would turn
    // it into -1.
    issued.SetSerial(0);
    EXPECT_EQ(issued.Serial, 0);
}

// A level below 1 becomes 1 and a serial of 0 or less becomes -1; 2 and 1 pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Fields, ItemModelFields,
                         testing::Values(ItemFields{0, 0, 1, -1}, ItemFields{1, -5, 1, -1}, ItemFields{2, 1, 2, 1}, ItemFields{9, 77, 9, 77}));

TEST(ItemModelHelper, StoresMergedItemsWithAdjustedFields) {
    std::vector<std::shared_ptr<ItemModel>> list;
    ItemModelHelper::Merge(list, "Eq_Relic_Crown", 1, 0, Grade::Legend, 2, 0);
    ASSERT_EQ(list.size(), 1u);
    // The merge helper ends with the same adjusted values as the constructor: level 0 becomes 1
    // and serial 0 becomes -1.
    EXPECT_EQ(list.front()->Level, 1);
    EXPECT_EQ(list.front()->Serial, -1);
    EXPECT_EQ(list.front()->Amp, 2);
}

struct GradeLog {
    Grade grade;
    bool logged;
};

class ItemModelUserLog : public testing::TestWithParam<GradeLog> {};

TEST_P(ItemModelUserLog, LogsFromEpic2) {
    const ItemModel item("Eq_Parts_Boots_Std", 3, 1, GetParam().grade, 0, 0);
    // Below the threshold the log text is empty. Epic_1 is still below it, Epic_2 is the lowest
    // grade here that is logged.
    EXPECT_EQ(item.ToUserLog(), GetParam().logged ? item.ToString() : "");
}

INSTANTIATE_TEST_SUITE_P(Grades, ItemModelUserLog,
                         testing::Values(GradeLog{Grade::Epic, false}, GradeLog{Grade::Epic_1, false}, GradeLog{Grade::Epic_2, true},
                                         GradeLog{Grade::Legend_5, true}));

TEST(ItemModel, TextNamesTheGradeNotTheCount) {
    EXPECT_EQ(ItemModel("Eq_Parts_Boots_Std", 3, 1, Grade::Rare_1, 0, 0).ToString(), "[Eq_Parts_Boots_Std:Rare_1]");
}

class ConsumeModelRows : public testing::Test {
protected:
    void SetUp() override {
        TestStore::AddRows(store_.Store().MaterialInfo, R"([
            {"Id": "mat_sc_Weapon", "MaterialType": "Scroll", "Grade": "Rare_2"},
            {"Id": "mat_coin_soul", "MaterialType": "Coin", "Grade": "Epic"}])");
    }

    // Built anew with the fixture for each test, which is why SetUp adds the rows each time.
    TestStore store_;
};

TEST_F(ConsumeModelRows, ReadsGradeAndKindFromTheMaterialRow) {
    EXPECT_EQ(ConsumeModel("mat_coin_soul", 1).GetGrade(), Grade::Epic);
    EXPECT_EQ(ConsumeModel("mat_coin_soul", 1).GetMaterialType(), MaterialType::Coin);
    // An id without a material row falls back to grade Common and kind Undefined.
    EXPECT_EQ(ConsumeModel("box_growth", 1).GetGrade(), Grade::Common);
    EXPECT_EQ(ConsumeModel("box_growth", 1).GetMaterialType(), MaterialType::Undefined);
}

// Consumables are logged from Epic on, earlier than items, which start at Epic_2. The scroll is
// Rare_2, and box_growth counts as Common for want of a row.
TEST_F(ConsumeModelRows, LogsFromEpic) {
    EXPECT_EQ(ConsumeModel("mat_coin_soul", 4).ToUserLog(), "[mat_coin_soul:4]");
    EXPECT_EQ(ConsumeModel("mat_sc_Weapon", 4).ToUserLog(), "");
    EXPECT_EQ(ConsumeModel("box_growth", 4).ToUserLog(), "");
}

TEST(StatusDelta, ShowsAFactorAsWhatItAdds) {
    // A multiplier of 1.25 adds a quarter, so 0.25 is shown, while an added value of 10 is shown
    // as it is.
    EXPECT_FLOAT_EQ((StatusDelta{StatusType::AttackDamage, StatusModifyType::Multiply, 1.25f}).GetUIValue(), 0.25f);
    EXPECT_FLOAT_EQ((StatusDelta{StatusType::AttackDamage, StatusModifyType::Add, 10}).GetUIValue(), 10);
}

TEST(StatusDelta, ComparesAllThreeFieldsAndCanBeInvalidated) {
    StatusDelta delta{StatusType::MaxHp, StatusModifyType::Add, 5};
    EXPECT_EQ(delta.Clone(), delta);
    EXPECT_NE(delta, (StatusDelta{StatusType::MaxHp, StatusModifyType::Multiply, 5}));
    EXPECT_TRUE(delta.IsValid());
    delta.SetInvalid();
    EXPECT_FALSE(delta.IsValid());
}

TEST(RewardInfoHelper, AddsDrawsToTheFirstBoxOfTheKeyOrAppendsOne) {
    std::vector<QARVO::StaticData::RandomBoxModel> boxes{{"gacha_random_parts", 5, 1}};
    RewardInfoHelper::Merge(boxes, "gacha_random_parts", 2);
    RewardInfoHelper::Merge(boxes, "gacha_random_rune", 3);
    // The existing box goes from 1 to 1 + 2 = 3 draws and keeps its 5. The appended box starts
    // with 0 in that field.
    EXPECT_EQ(boxes, (std::vector<QARVO::StaticData::RandomBoxModel>{{"gacha_random_parts", 5, 3}, {"gacha_random_rune", 0, 3}}));
}

}  // namespace
