/*
 * Checks how an item id's text decides its type and storage, how a grade's number leads to its
 * rank, next step, colour and name, and which grades and texts go with rewards that are not items.
 * Most checks are tables of cases run through one test body each, so a new id or grade needs only
 * a new row. The grade name tests first load their own English texts into the shared
 * LocaleManager.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/vocabulary/item_type_helper.h"
#include "foundation/locale/locale_manager.h"

namespace {

// `dbType` is the store an item is kept in and is coarser than `type`: both Material and Box are
// kept as Consume.
struct IdCase {
    const char* id;
    ItemType type;
    ItemDbType dbType;
    bool stackable;
};

class ItemIdRules : public ::testing::TestWithParam<IdCase> {};

// A mark counts anywhere in the id, so the order of the checks matters when two are present.
// Character beats material in "mat_chara_soul", rune beats material in "Eq_Rune_mat_mix", and
// material beats box in "box_of_mat_stones" although that id starts with box.
TEST_P(ItemIdRules, TheFirstMarkTheIdContainsDecides) {
    const auto& c = GetParam();
    EXPECT_EQ(ItemTypeHelper::GetItemType(c.id), c.type);
    EXPECT_EQ(ItemTypeHelper::GetItemDbType(c.id), c.dbType);
    EXPECT_TRUE(ItemTypeHelper::IsInRange(c.dbType, c.id));
    // An id of undefined type counts as stackable too, so a true here doesn't prove that the item
    // is a known consumable.
    EXPECT_EQ(ItemTypeHelper::IsStackableItem(c.id), c.stackable);
}

// Case matters: "Eq_rune_lower" is no rune, and the small "parts" in "box_parts_1" doesn't make it
// Parts.
INSTANTIATE_TEST_SUITE_P(Ids, ItemIdRules,
                         ::testing::Values(IdCase{"mat_tk_dungeon_1", ItemType::Material, ItemDbType::Consume, true},
                                           IdCase{"mat_chara_soul", ItemType::Character, ItemDbType::Character, false},
                                           IdCase{"Eq_PartsWeapon", ItemType::Parts, ItemDbType::Equipment, false},
                                           IdCase{"Eq_Rune_Attack_01", ItemType::Rune, ItemDbType::Rune, false},
                                           IdCase{"Eq_Relic_Crown", ItemType::Relic, ItemDbType::Relic, false},
                                           IdCase{"box_parts_1", ItemType::Box, ItemDbType::Consume, true},
                                           IdCase{"chara_5", ItemType::Character, ItemDbType::Character, false},
                                           IdCase{"Eq_Parts_Weapon_01", ItemType::Parts, ItemDbType::Equipment, false},
                                           IdCase{"Eq_Rune_mat_mix", ItemType::Rune, ItemDbType::Rune, false},
                                           IdCase{"box_of_mat_stones", ItemType::Material, ItemDbType::Consume, true},
                                           IdCase{"Eq_rune_lower", ItemType::Undefined, ItemDbType::Undefined, true},
                                           IdCase{"", ItemType::Undefined, ItemDbType::Undefined, true}));

// `value` is a plain number so that rows can also hold values that belong to no grade. `index` is
// -1 except on the first grade of a family and on value 0.
struct GradeCase {
    int32_t value;
    Grade next;
    Grade minGrade;
    uint8_t rank;
    uint8_t maxRank;
    int32_t index;
    uint8_t openSubStat;
};

class GradeTable : public ::testing::TestWithParam<GradeCase> {};

// Value 8 shows how the columns fit together: it lies one step above Epic, so its lowest grade is
// Epic, its rank is 1 out of 3, the next grade is Epic_2, it has no index and it opens 2 sub
// stats.
TEST_P(GradeTable, EveryRuleReadsTheGradesRow) {
    const auto& c = GetParam();
    const auto grade = static_cast<Grade>(c.value);
    EXPECT_EQ(ItemTypeHelper::Next(grade), c.next);
    EXPECT_EQ(ItemTypeHelper::ToMinGrade(grade), c.minGrade);
    EXPECT_EQ(ItemTypeHelper::ToRank(grade), c.rank);
    EXPECT_EQ(ItemTypeHelper::ToMaxRank(grade), c.maxRank);
    EXPECT_EQ(ItemTypeHelper::ToIndex(grade), c.index);
    EXPECT_EQ(ItemTypeHelper::OpenSubStat(grade), c.openSubStat);
}

using enum Grade;
// The grade values have a gap: 15 goes on to Legend at 21, while 16 and 20 fall back to Common, as
// 27 and -4 do. 26 is the top and has itself as its next grade, so a loop that follows Next must
// not wait for a change there.
INSTANTIATE_TEST_SUITE_P(
    Grades, GradeTable,
    ::testing::Values(GradeCase{0, Common, Common, 0, 0, 0, 0}, GradeCase{1, UnCommon, Common, 0, 0, 0, 0},
                      GradeCase{2, UnCommon_1, UnCommon, 0, 1, 1, 0}, GradeCase{3, Rare, UnCommon, 1, 1, -1, 0},
                      GradeCase{4, Rare_1, Rare, 0, 2, 2, 1}, GradeCase{5, Rare_2, Rare, 1, 2, -1, 1},
                      GradeCase{6, Epic, Rare, 2, 2, -1, 1}, GradeCase{7, Epic_1, Epic, 0, 3, 3, 2},
                      GradeCase{8, Epic_2, Epic, 1, 3, -1, 2}, GradeCase{9, Epic_3, Epic, 2, 3, -1, 2},
                      GradeCase{10, Unique, Epic, 3, 3, -1, 2}, GradeCase{11, Unique_1, Unique, 0, 4, 4, 3},
                      GradeCase{12, Unique_2, Unique, 1, 4, -1, 3}, GradeCase{13, Unique_3, Unique, 2, 4, -1, 3},
                      GradeCase{14, Unique_4, Unique, 3, 4, -1, 3}, GradeCase{15, Legend, Unique, 4, 4, -1, 3}, GradeCase{16, Common, Common, 0, 0, -1, 0},
                      GradeCase{20, Common, Common, 0, 0, -1, 0}, GradeCase{21, Legend_1, Legend, 0, 5, 5, 4},
                      GradeCase{22, Legend_2, Legend, 1, 5, -1, 4}, GradeCase{23, Legend_3, Legend, 2, 5, -1, 4},
                      GradeCase{24, Legend_4, Legend, 3, 5, -1, 4},
                      GradeCase{25, Legend_5, Legend, 4, 5, -1, 4}, GradeCase{26, Legend_5, Legend, 5, 5, -1, 4},
                      GradeCase{27, Common, Common, 0, 0, -1, 0}, GradeCase{-4, Common, Common, 0, 0, -1, 0}));

// Holds the whole visible result, with the colour as hex including alpha and the name with its
// step.
struct FamilyCase {
    int32_t value;
    const char* colour;
    const char* name;
};

class GradeFamily : public ::testing::TestWithParam<FamilyCase> {
protected:
    static void SetUpTestSuite() {
        LocaleManager::Instance().Init(platform::SystemLanguage::English);
        // Each text ends in {0}, the place for the step. Rank 3 of Epic fills it with " +3", and
        // rank 0 leaves it blank, so the bare family name remains.
        LocaleManager::Instance().AddLocaleData(
            "Code.Undefined,None{0}\nCode.Types_Grade_Common,Common{0}\nCode.Types_Grade_UnCommon,UnCommon{0}\n"
            "Code.Types_Grade_Rare,Rare{0}\nCode.Types_Grade_Epic,Epic{0}\nCode.Types_Grade_Unique,Unique{0}\n"
            "Code.Types_Grade_Legendary,Legendary{0}\n");
    }
};

// The colour belongs to the family and stays the same on each step; only the name tells the steps
// apart, as with "Rare" at 4 and "Rare +2" at 6.
TEST_P(GradeFamily, GivesTheFamilysColourAndNameWithTheStep) {
    const auto grade = static_cast<Grade>(GetParam().value);
    EXPECT_EQ(ItemTypeHelper::ToGradeColor(grade).ToHex(), GetParam().colour);
    EXPECT_EQ(ItemTypeHelper::GetLocale(grade), GetParam().name);
}

// Values 0 and 1 share a colour but are named None and Common. Numbers outside the grades, such as
// 18 in the gap and 40 past the end, look like 0.
INSTANTIATE_TEST_SUITE_P(Grades, GradeFamily,
                         ::testing::Values(FamilyCase{0, "#8C8C8CFF", "None"}, FamilyCase{1, "#8C8C8CFF", "Common"},
                                           FamilyCase{2, "#64AA64FF", "UnCommon"}, FamilyCase{3, "#64AA64FF", "UnCommon +1"},
                                           FamilyCase{4, "#66B2E8FF", "Rare"}, FamilyCase{6, "#66B2E8FF", "Rare +2"},
                                           FamilyCase{8, "#AA33E1FF", "Epic +1"}, FamilyCase{10, "#AA33E1FF", "Epic +3"},
                                           FamilyCase{11, "#FABC1AFF", "Unique"}, FamilyCase{15, "#FABC1AFF", "Unique +4"},
                                           FamilyCase{18, "#8C8C8CFF", "None"}, FamilyCase{21, "#FA231AFF", "Legendary"},
                                           FamilyCase{26, "#FA231AFF", "Legendary +5"}, FamilyCase{40, "#8C8C8CFF", "None"}));

TEST(NonItemRewards, HaveTheirGradesAndTexts) {
    EXPECT_EQ(ItemTypeHelper::GetGrade(NonItemType::Jewel), Epic);
    EXPECT_EQ(ItemTypeHelper::GetGrade(NonItemType::CharacterPiece), Epic);
    EXPECT_EQ(ItemTypeHelper::GetGrade(NonItemType::Gold), Common);
    // A character piece has a grade but no name text of its own, so callers get the undefined
    // entry here.
    EXPECT_EQ(ItemTypeHelper::GetLocaleName(NonItemType::CharacterPiece), CodeLocale::Types_Undefined);
    EXPECT_EQ(ItemTypeHelper::GetLocaleDesc(NonItemType::Stamina), CodeLocale::Types_NonItemType_Stamina_Desc);
    // For an ItemType, GetLocale gives a CodeLocale key, while for a Grade it gives finished text.
    // Material uses the Consume entry.
    EXPECT_EQ(ItemTypeHelper::GetLocale(ItemType::Material), CodeLocale::Types_ItemType_Consume);
    EXPECT_EQ(ItemTypeHelper::GetLocale(ItemType::Undefined), CodeLocale::Undefined);
}

}  // namespace
