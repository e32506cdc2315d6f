/*
 * Checks which owned pieces CombineHelper counts as ready to combine. The tests put pieces
 * straight into MyInfo's tables and then call a Refresh method, which rebuilds the helper's counts
 * and lists. The CanCombine queries answer from those and not from the cache, so the refresh has
 * to come between a change and a question. Two questions are kept apart throughout: whether three
 * matching pieces exist, and whether combining all at once has enough pieces it may use.
 */
#include <gtest/gtest.h>

#include <vector>

#include "player/combine/combine_helper.h"
#include "player/db/equipment.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/my_info/my_info.h"
#include "player/rules_support/design_tables.h"
#include "support/fresh_context.h"

namespace {

using CombineHelper = EnhanceHelper::CombineHelper;
using QARVO::Model::DB::Equipment;
using QARVO::Model::DB::Relic;
using QARVO::Model::DB::Rune;

// Loads just the rows these tests need. The two plain gloves share a CommonId under different ids,
// so they can stand in one group, while the two relics differ in theirs and must not. The main
// stat rows cover every grade because the tests give the same ids different grades.
bool LoadCombineTables() {
    return DesignTables::Load({
        {"MainStatInfo", DesignTables::MainStatRowsForEveryGrade({"Glove", "RuneHp", "RelicHp"})},
        {"PartsInfo", R"([
            {"Id": "Eq_Parts_Glove_01", "CommonId": "Eq_Parts_Glove", "EquipmentSlotType": "Glove", "OptionInfo": []},
            {"Id": "Eq_Parts_Glove_02", "CommonId": "Eq_Parts_Glove", "EquipmentSlotType": "Glove", "OptionInfo": []},
            {"Id": "Eq_Parts_Glove_S", "CommonId": "", "EquipmentSlotType": "Glove", "OptionInfo": []}
        ])"},
        {"RuneInfo", R"([
            {"Id": "Eq_Rune_Plain", "CommonId": "Eq_Rune_Plain", "StatusType": "MaxHp", "MainStatId": "RuneHp"},
            {"Id": "Eq_Rune_S", "CommonId": "", "StatusType": "MaxHp", "MainStatId": "RuneHp"}
        ])"},
        {"RelicInfo", R"([
            {"Id": "Eq_Relic_Crown", "CommonId": "Crown", "OptionInfo": [], "StatusType": "MaxHp", "MainStatId": "RelicHp"},
            {"Id": "Eq_Relic_Orb", "CommonId": "Orb", "OptionInfo": [], "StatusType": "MaxHp", "MainStatId": "RelicHp"}
        ])"},
    });
}

// Builds one piece and stores it under its serial, so the serials within a test must differ or a
// later piece replaces an earlier one. It writes to the table directly and refreshes nothing,
// which leaves that step to the test.
template <class TPiece>
std::shared_ptr<TPiece> Piece(MyInfo::Table<int64_t, TPiece>& cache, int64_t serial, const std::string& id, ::Grade grade,
                              int32_t level, bool worn) {
    auto piece = std::make_shared<TPiece>(id);
    piece->Serial = serial;
    // The piece keeps its grade as a plain number, so the enum is converted here.
    piece->GradeNo = static_cast<uint8_t>(grade);
    piece->Level = level;
    if (worn) {
        piece->EquippedCharacterId = "chara_a";
        piece->EquippedSlot = 1;
    }
    cache.Set(serial, piece);
    return piece;
}

// Keeps the order of the list, so comparing the serials checks the sorting as well as the choice
// of pieces.
template <class TPiece>
std::vector<int64_t> Serials(const std::vector<std::shared_ptr<TPiece>>& pieces) {
    std::vector<int64_t> serials;
    for (const auto& piece : pieces) serials.push_back(piece->Serial);
    return serials;
}

class CombineCandidatesTest : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    // Loading once is enough for the suite, since the tests change the owned pieces and not the
    // design rows.
    static void SetUpTestSuite() { ASSERT_TRUE(LoadCombineTables()); }
    void SetUp() override {
        // The callback captures this fixture, so TearDown has to take it off again before the
        // fixture is gone.
        CombineHelper::SetBadgeRefresh([this](CombineHelper::Badge badge) { badges.push_back(badge); });
        // Empties the helper's tables by rebuilding them from the empty cache. Badges may be
        // recorded on the way, so tests look at the last one or compare sizes and do not expect an
        // empty list.
        RefreshAll();
    }
    void TearDown() override {
        RefreshAll();
        CombineHelper::SetBadgeRefresh(nullptr);
    }
    static void RefreshAll() {
        CombineHelper::RefreshPartsData();
        CombineHelper::RefreshRuneData();
        CombineHelper::RefreshRelicData();
    }

    std::vector<CombineHelper::Badge> badges;
};

// Two gloves of one grade are one short of the three that a combination takes.
TEST_F(CombineCandidatesTest, NothingCombinesWithoutThreeOwnedPieces) {
    Piece(MyInfo::Equipments(), 1, "Eq_Parts_Glove_01", ::Grade::Rare, 1, false);
    Piece(MyInfo::Equipments(), 2, "Eq_Parts_Glove_01", ::Grade::Rare, 1, false);
    RefreshAll();
    EXPECT_FALSE(CombineHelper::CanPartsCombine(EquipmentSlotType::Glove, ::Grade::Rare));
    EXPECT_FALSE(CombineHelper::CanPartsCombineAll());
    EXPECT_FALSE(CombineHelper::CanRuneCombineAll());
    EXPECT_FALSE(CombineHelper::CanRelicCombineAll());
}

// All three gloves count for the single question, across both ids and with the worn ones.
// Combining all may use only the loose one, so it has one piece where three are needed.
TEST_F(CombineCandidatesTest, WornPartsCountButCombineAllLeavesThemOut) {
    Piece(MyInfo::Equipments(), 1, "Eq_Parts_Glove_01", ::Grade::Rare, 1, true);
    Piece(MyInfo::Equipments(), 2, "Eq_Parts_Glove_02", ::Grade::Rare, 1, true);
    Piece(MyInfo::Equipments(), 3, "Eq_Parts_Glove_01", ::Grade::Rare, 1, false);
    CombineHelper::RefreshPartsData();
    EXPECT_TRUE(CombineHelper::CanPartsCombine(EquipmentSlotType::Glove, ::Grade::Rare));
    EXPECT_FALSE(CombineHelper::CanPartsCombine(EquipmentSlotType::Weapon, ::Grade::Rare));
    EXPECT_FALSE(CombineHelper::CanPartsCombineAll());
    EXPECT_EQ(badges.back(), CombineHelper::Badge::CombinePartsButton);
}

// Four Epic gloves count, but the S glove is left out of the list although its level of 9 is the
// highest. Serials 1, 2 and 4 have levels 2, 5 and 2, so 2 comes first and then 1 before 4, as in
// the cache.
TEST_F(CombineCandidatesTest, CombineAllListsRunFromHighLevelToLowKeepingTheCacheOrderOfEqualLevels) {
    Piece(MyInfo::Equipments(), 1, "Eq_Parts_Glove_01", ::Grade::Epic, 2, false);
    Piece(MyInfo::Equipments(), 2, "Eq_Parts_Glove_02", ::Grade::Epic, 5, false);
    Piece(MyInfo::Equipments(), 3, "Eq_Parts_Glove_S", ::Grade::Epic, 9, false);
    Piece(MyInfo::Equipments(), 4, "Eq_Parts_Glove_01", ::Grade::Epic, 2, false);
    Piece(MyInfo::Equipments(), 5, "Eq_Parts_Glove_01", ::Grade::Epic_1, 7, false);
    CombineHelper::RefreshPartsData();
    EXPECT_TRUE(CombineHelper::CanPartsCombineAll());
    EXPECT_EQ(*CombineHelper::PartsCombineCounts().Find({EquipmentSlotType::Glove, ::Grade::Epic}), 4);
    const auto* list = CombineHelper::PartsCombineAll().Find({EquipmentSlotType::Glove, ::Grade::Epic});
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Serials(*list), (std::vector<int64_t>{2, 1, 4}));
    // The Epic_1 glove belongs to a grade of its own, and a single piece makes no list there.
    EXPECT_EQ(CombineHelper::PartsCombineAll().Size(), 1u);
}

// Three S runes are enough for the single question but do not count towards combining all. The two
// Epic runes and the Epic_1 rune are not added up to three, because each grade is counted by
// itself.
TEST_F(CombineCandidatesTest, SRankRunesCombineButNotByCombineAllAndGradesCompareExactly) {
    for (int64_t serial = 1; serial <= 3; ++serial) Piece(MyInfo::Runes(), serial, "Eq_Rune_S", ::Grade::Rare, 0, false);
    Piece(MyInfo::Runes(), 4, "Eq_Rune_Plain", ::Grade::Epic, 0, false);
    Piece(MyInfo::Runes(), 5, "Eq_Rune_Plain", ::Grade::Epic, 0, false);
    Piece(MyInfo::Runes(), 6, "Eq_Rune_Plain", ::Grade::Epic_1, 0, false);
    CombineHelper::RefreshRuneData();
    EXPECT_TRUE(CombineHelper::CanRuneCombine(::Grade::Rare));
    EXPECT_FALSE(CombineHelper::CanRuneCombine(::Grade::Epic));
    EXPECT_FALSE(CombineHelper::CanRuneCombineAll());
    EXPECT_EQ(badges.back(), CombineHelper::Badge::CombineRuneButton);
}

// The Orb has the same grade as the three Crowns but another CommonId, so it is counted alone and
// falls short.
TEST_F(CombineCandidatesTest, UnwornRelicsOfOneCommonIdAndGradeAnswerBothQuestions) {
    for (int64_t serial = 1; serial <= 3; ++serial) Piece(MyInfo::Relics(), serial, "Eq_Relic_Crown", ::Grade::Unique, 1, false);
    Piece(MyInfo::Relics(), 4, "Eq_Relic_Orb", ::Grade::Unique, 1, false);
    const size_t badgesBefore = badges.size();
    CombineHelper::RefreshRelicData();
    EXPECT_TRUE(CombineHelper::CanRelicCombine("Crown", ::Grade::Unique));
    EXPECT_FALSE(CombineHelper::CanRelicCombine("Orb", ::Grade::Unique));
    EXPECT_TRUE(CombineHelper::CanRelicCombineAll());
    // Rebuilding the relic data asks for no badge refresh, unlike the parts and the runes.
    EXPECT_EQ(badges.size(), badgesBefore);
}

// Adding runes changes no answer until the rebuild, and clearing the cache afterwards does not
// take the answer back. Code that changes the owned pieces has to refresh before it asks again.
TEST_F(CombineCandidatesTest, TheTablesAnswerFromTheirLastRebuild) {
    for (int64_t serial = 1; serial <= 3; ++serial) Piece(MyInfo::Runes(), serial, "Eq_Rune_Plain", ::Grade::Rare, 0, false);
    EXPECT_FALSE(CombineHelper::CanRuneCombineAll());
    CombineHelper::RefreshRuneData();
    EXPECT_TRUE(CombineHelper::CanRuneCombineAll());
    MyInfo::Runes().Clear();
    EXPECT_TRUE(CombineHelper::CanRuneCombineAll());
}

}  // namespace
