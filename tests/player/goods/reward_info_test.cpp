/*
 * Tests the reward bundle: how goods and whole bundles are merged into it, when it counts as
 * empty, and which texts it gives for debugging and for the user log. The lists of money,
 * consumables and items are optional, so an absent list and an empty one are different states. For
 * money and consumables, isRewardMerge chooses between summing into an existing entry and
 * appending a new one. Merge calls return the bundle itself, which is what lets the tests chain
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/static_data/test_store.h"
#include "player/db/equipment.h"
#include "player/goods/reward_info.h"

namespace {

using QARVO::StaticData::RewardInfo;

// An absent list reads as an empty one here, so tests that care about the difference look at
// has_value instead.
std::vector<MoneyModel> MoniesOf(const RewardInfo& bundle) { return bundle.Monies.value_or(std::vector<MoneyModel>{}); }
std::vector<ConsumeModel> ConsumesOf(const RewardInfo& bundle) { return bundle.Consumes.value_or(std::vector<ConsumeModel>{}); }

// Keeps id and count in list order and leaves out the grade, so two entries that differ in grade
// alone look alike.
std::vector<std::pair<std::string, int32_t>> ItemsOf(const RewardInfo& bundle) {
    std::vector<std::pair<std::string, int32_t>> items;
    for (const auto& item : bundle.Items.value_or(std::vector<std::shared_ptr<ItemModel>>{})) items.emplace_back(item->Id, item->Count);
    return items;
}

TEST(RewardInfo, NewBundleHasNoListsAndCountsAsEmpty) {
    RewardInfo bundle;
    EXPECT_FALSE(bundle.Monies.has_value());
    EXPECT_FALSE(bundle.Consumes.has_value());
    EXPECT_FALSE(bundle.Items.has_value());
    EXPECT_TRUE(bundle.IsEmpty());
    EXPECT_EQ(bundle.Count(), 0);
    EXPECT_EQ(bundle.CheckEmpty(), nullptr);

    bundle.MergeExp(5);
    EXPECT_FALSE(bundle.IsEmpty());
    // Experience makes the bundle non-empty but is not part of the count.
    EXPECT_EQ(bundle.Count(), 0);
    // Returns the bundle's own address when there is something in it and null otherwise, so a
    // caller can test and use it in one step.
    EXPECT_EQ(bundle.CheckEmpty(), &bundle);
}

TEST(RewardInfo, NegativeExpIsNotEmpty) {
    RewardInfo bundle;
    bundle.MergeExp(-3);
    // Emptiness asks whether the experience is zero, not whether it is positive.
    EXPECT_FALSE(bundle.IsEmpty());
}

TEST(RewardInfo, ZeroMoneyMakesAnEmptyListOrAZeroEntry) {
    RewardInfo summed;
    // With merging on, which is the default, a zero creates the list but no entry, so the bundle
    // still counts as empty.
    summed.Merge(MoneyModel(MoneyType::Gold, 0));
    ASSERT_TRUE(summed.Monies.has_value());
    EXPECT_TRUE(summed.Monies->empty());
    EXPECT_TRUE(summed.IsEmpty());

    RewardInfo kept;
    // With merging off, the zero amount is stored as an entry, and that entry alone makes the
    // bundle non-empty.
    kept.Merge(MoneyModel(MoneyType::Gold, 0), false);
    EXPECT_EQ(MoniesOf(kept), (std::vector<MoneyModel>{{MoneyType::Gold, 0}}));
    EXPECT_FALSE(kept.IsEmpty());
}

struct MoneyCase {
    bool isRewardMerge;
    std::vector<MoneyModel> expected;
};

class RewardInfoMoney : public testing::TestWithParam<MoneyCase> {};

TEST_P(RewardInfoMoney, SumsPerKindOnlyWhenMergingRewards) {
    RewardInfo bundle;
    bundle.Merge(MoneyModel(MoneyType::Gold, 100), GetParam().isRewardMerge)
        .Merge(MoneyModel(MoneyType::Jewel, 5), GetParam().isRewardMerge)
        .Merge(MoneyModel(MoneyType::Gold, 50), GetParam().isRewardMerge);
    EXPECT_EQ(MoniesOf(bundle), GetParam().expected);
}

// Merging gives 100 + 50 = 150 in the place of the first gold entry. Without it the three amounts
// stay separate, in the order they arrived.
INSTANTIATE_TEST_SUITE_P(
    Flags, RewardInfoMoney,
    testing::Values(MoneyCase{true, {{MoneyType::Gold, 150}, {MoneyType::Jewel, 5}}},
                    MoneyCase{false, {{MoneyType::Gold, 100}, {MoneyType::Jewel, 5}, {MoneyType::Gold, 50}}}));

struct BundleCase {
    bool isRewardMerge;
    std::vector<MoneyModel> monies;
    std::vector<ConsumeModel> consumes;
};

class RewardInfoBundle : public testing::TestWithParam<BundleCase> {};

TEST_P(RewardInfoBundle, MergesAnotherBundleInItsOrder) {
    RewardInfo source;
    source.MergeExp(7).MergeMoney(MoneyType::Gold, 10).Merge(ConsumeModel("mat_sc_Weapon", 2));
    RewardInfo target;
    target.MergeExp(1).MergeMoney(MoneyType::Gold, 5).Merge(ConsumeModel("mat_sc_Weapon", 1));

    target.Merge(&source, GetParam().isRewardMerge);

    // Experience is added whatever the flag says: 1 + 7 = 8 in both cases.
    EXPECT_EQ(target.AccountExp, 8);
    EXPECT_EQ(MoniesOf(target), GetParam().monies);
    EXPECT_EQ(ConsumesOf(target), GetParam().consumes);
}

// Merged, gold is 5 + 10 and the scrolls are 1 + 2. Appended, the target's own entries come first
// and those of the source follow.
INSTANTIATE_TEST_SUITE_P(
    Flags, RewardInfoBundle,
    testing::Values(BundleCase{true, {{MoneyType::Gold, 15}}, {{"mat_sc_Weapon", 3}}},
                    BundleCase{false, {{MoneyType::Gold, 5}, {MoneyType::Gold, 10}}, {{"mat_sc_Weapon", 1}, {"mat_sc_Weapon", 2}}}));

TEST(RewardInfo, AbsentBundleChangesNothing) {
    RewardInfo bundle;
    bundle.MergeMoney(MoneyType::Gold, 10);
    // Comparing addresses shows that a null source still returns the same bundle, so a chain of
    // merges can go on.
    EXPECT_EQ(&bundle.Merge(nullptr, true), &bundle);
    EXPECT_EQ(MoniesOf(bundle), (std::vector<MoneyModel>{{MoneyType::Gold, 10}}));
    EXPECT_FALSE(bundle.Consumes.has_value());
}

TEST(RewardInfo, MergingABundleIntoItselfDoublesIt) {
    RewardInfo bundle;
    bundle.MergeExp(3).MergeMoney(MoneyType::Gold, 10).MergeItem("mat_key_parts", 2, 1, Grade::Rare, 0, 0);
    // Source and target are the same object here, so a merge that appended to a list while walking
    // it could invalidate its own iterators. Each amount has to be doubled exactly once: 3 to 6,
    // 10 to 20 and 2 to 4.
    bundle.Merge(bundle, true);
    EXPECT_EQ(bundle.AccountExp, 6);
    EXPECT_EQ(MoniesOf(bundle), (std::vector<MoneyModel>{{MoneyType::Gold, 20}}));
    EXPECT_EQ(ItemsOf(bundle), (std::vector<std::pair<std::string, int32_t>>{{"mat_key_parts", 4}}));
}

struct ItemCase {
    // Becomes part of the test name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string firstId;
    Grade firstGrade;
    std::string secondId;
    Grade secondGrade;
    std::vector<std::pair<std::string, int32_t>> expected;
};

class RewardInfoItems : public testing::TestWithParam<ItemCase> {};

TEST_P(RewardInfoItems, StacksOnlyStackableItemsOfOneGrade) {
    const ItemCase& item = GetParam();
    RewardInfo bundle;
    // Counts of 2 and 3 tell the outcomes apart: one entry of 5 when the items stack, two entries
    // when they do not.
    bundle.MergeItem(item.firstId, 2, 1, item.firstGrade, 0, 0).MergeItem(item.secondId, 3, 1, item.secondGrade, 0, 0);
    EXPECT_EQ(ItemsOf(bundle), item.expected);
}

// Materials, boxes and ids of an unknown kind stack if the grade is the same too. Equipment parts
// and characters keep an entry for each merge, even with equal id and grade.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RewardInfoItems,
    testing::Values(ItemCase{"SameMaterial", "mat_sc_Rune", Grade::Rare, "mat_sc_Rune", Grade::Rare, {{"mat_sc_Rune", 5}}},
                    ItemCase{"OtherGrade", "mat_sc_Rune", Grade::Rare, "mat_sc_Rune", Grade::Epic, {{"mat_sc_Rune", 2}, {"mat_sc_Rune", 3}}},
                    ItemCase{"SameBox", "box_growth", Grade::Epic, "box_growth", Grade::Epic, {{"box_growth", 5}}},
                    ItemCase{"UnknownKind", "gacha_random_parts", Grade::Rare, "gacha_random_parts", Grade::Rare, {{"gacha_random_parts", 5}}},
                    ItemCase{"SamePart", "Eq_Parts_Weapon_Std", Grade::Rare, "Eq_Parts_Weapon_Std", Grade::Rare,
                             {{"Eq_Parts_Weapon_Std", 2}, {"Eq_Parts_Weapon_Std", 3}}},
                    ItemCase{"SameCharacter", "chara_gale", Grade::Epic, "chara_gale", Grade::Epic, {{"chara_gale", 2}, {"chara_gale", 3}}}),
    [](const testing::TestParamInfo<ItemCase>& info) { return info.param.name; });

TEST(RewardInfo, StackingRaisesTheSharedEntry) {
    RewardInfo bundle;
    bundle.MergeItem("mat_key_parts", 1, 1, Grade::Rare, 0, 0);
    // Shares ownership of the entry, so the test can see whether stacking changes this object or
    // replaces it.
    const std::shared_ptr<ItemModel> held = bundle.Items->front();
    bundle.Merge(ItemModel("mat_key_parts", 4, 1, Grade::Rare, 0, 0));
    // The count was raised in place, 1 + 4 = 5, so anyone who holds the entry sees the new count.
    EXPECT_EQ(held->Count, 5);
    EXPECT_EQ(bundle.Items->size(), 1u);
}

TEST(RewardInfo, GearEntriesAreMadeForEachPieceAndTheListEvenWithoutOne) {
    RewardInfo empty;
    // Merging a list with no gear still creates the item list, unlike merging a null bundle, which
    // creates none.
    empty.Merge(std::vector<std::shared_ptr<QARVO::Model::DB::Equipment>>{});
    ASSERT_TRUE(empty.Items.has_value());
    EXPECT_TRUE(empty.Items->empty());

    QARVO::Model::DB::Equipment piece("Eq_Parts_Weapon_Std", 4, static_cast<uint8_t>(Grade::Epic));
    piece.Serial = 42;
    RewardInfo bundle;
    // The same piece merged twice gives two entries, since gear does not stack. Each has count 1
    // and takes level, grade and serial from the piece.
    bundle.Merge(piece).Merge(piece);
    ASSERT_EQ(bundle.Items->size(), 2u);
    const ItemModel& entry = *bundle.Items->front();
    EXPECT_EQ(entry.Count, 1);
    EXPECT_EQ(entry.Level, 4);
    EXPECT_EQ(entry.Grade, Grade::Epic);
    EXPECT_EQ(entry.Serial, 42);
}

class RewardInfoText : public testing::Test {
protected:
    // The user log depends on these grades: the scroll is below the consumable threshold of Epic,
    // the soul is right at it.
    void SetUp() override {
        TestStore::AddRows(store_.Store().MaterialInfo, R"([
            {"Id": "mat_sc_Weapon", "MaterialType": "Scroll", "Grade": "Common"},
            {"Id": "mat_soul_chara_gale", "MaterialType": "Soul", "Grade": "Epic"}])");
    }

    TestStore store_;
};

TEST_F(RewardInfoText, DebugTextListsMoneyConsumablesThenItems) {
    RewardInfo gold;
    gold.MergeMoney(MoneyType::Gold, 100);
    EXPECT_EQ(gold.ToString(), "RewardInfo =>[Gold:100] ");

    RewardInfo mixed;
    // The goods are merged in a different order from the one they are printed in, so the text
    // shows a fixed order. Experience shares the first group with money, and a space ends each
    // group.
    mixed.MergeItem("Eq_Parts_Weapon_Std", 1, 1, Grade::Rare, 0, 0).Merge(ConsumeModel("mat_sc_Weapon", 3)).MergeExp(5).MergeMoney(MoneyType::Jewel, 2);
    EXPECT_EQ(mixed.ToString(), "RewardInfo =>[AccountExp:5][Jewel:2] [mat_sc_Weapon:3] [Eq_Parts_Weapon_Std:Rare] ");
}

struct LogCase {
    const char* name;
    // Puts the goods of the case into an empty bundle.
    std::function<void(RewardInfo&)> fill;
    std::string expected;
};

class RewardInfoUserLog : public RewardInfoText, public testing::WithParamInterface<LogCase> {};

TEST_P(RewardInfoUserLog, LogsMoneyAlwaysAndGoodsFromTheirGrade) {
    RewardInfo bundle;
    GetParam().fill(bundle);
    EXPECT_EQ(bundle.ToUserLog(), GetParam().expected);
}

// Money is logged whatever the amount, consumables from Epic and items from Epic_2. If nothing
// qualifies, the result is empty, without the Reward prefix. Experience on its own is not logged.
INSTANTIATE_TEST_SUITE_P(
    Bundles, RewardInfoUserLog,
    testing::Values(
        LogCase{"ExpOnly", [](RewardInfo& b) { b.MergeExp(50); }, ""},
        LogCase{"RarePartAndCommonScrolls",
                [](RewardInfo& b) { b.MergeItem("Eq_Parts_Weapon_Std", 1, 1, Grade::Rare, 0, 0).Merge(ConsumeModel("mat_sc_Weapon", 3)); }, ""},
        LogCase{"Gold", [](RewardInfo& b) { b.MergeMoney(MoneyType::Gold, 100); }, "Reward.[Gold:100]"},
        LogCase{"EpicSoulAndEpic2Part",
                [](RewardInfo& b) {
                    // The item goes in first, yet the log lists money, consumable and item in that
                    // order.
                    b.MergeItem("Eq_Parts_Armor_S1", 1, 1, Grade::Epic_2, 0, 0).Merge(ConsumeModel("mat_soul_chara_gale", 5)).MergeMoney(MoneyType::Jewel, 1);
                },
                "Reward.[Jewel:1][mat_soul_chara_gale:5][Eq_Parts_Armor_S1:Epic_2]"}),
    [](const testing::TestParamInfo<LogCase>& info) { return info.param.name; });

}  // namespace
