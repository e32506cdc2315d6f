/*
 * Checks how SubStatHelper::SetSubStatIds refills a rune's sub-stats from the design tables and a
 * seeded random source. The suite loads its own small tables once; each test then makes a rune
 * that already carries two old ids, draws, and looks at the ids and the returned success flag.
 * Fixed seeds make the statistical tests repeatable, so they give the same counts on each run
 * unless the draw itself changes.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/crypto/random.h"
#include "player/db/rune.h"
#include "player/rules_support/design_tables.h"
#include "player/substat/sub_stat_helper.h"

namespace {

using QARVO::Model::DB::Rune;

// Common has three sub-stats, UnCommon one, Rare two; Epic_1 has none.
bool LoadSubStatTables() {
    // The rows are shaped for the tests below. sub_c1 has weight 9 against 1 for its neighbours,
    // yet the expected shares are equal, so WeightValue must not sway the draw. sub_parts gives
    // UnCommon_1 a row of another item type, which leaves that grade with nothing for runes.
    return DesignTables::Load({
        {"MainStatInfo", DesignTables::MainStatRowsForEveryGrade({"RuneHp"})},
        {"SubStatInfo", R"([
            {"Id": "sub_c1", "Grade": "Common", "ItemType": "Rune", "Stat": {"Type": "MaxHp", "ModifyType": "Add", "Value": 1}, "WeightValue": 9},
            {"Id": "sub_c2", "Grade": "Common", "ItemType": "Rune", "Stat": {"Type": "MaxHp", "ModifyType": "Add", "Value": 2}, "WeightValue": 1},
            {"Id": "sub_c3", "Grade": "Common", "ItemType": "Rune", "Stat": {"Type": "MaxHp", "ModifyType": "Add", "Value": 3}, "WeightValue": 1},
            {"Id": "sub_u1", "Grade": "UnCommon", "ItemType": "Rune", "Stat": {"Type": "MaxHp", "ModifyType": "Add", "Value": 4}, "WeightValue": 1},
            {"Id": "sub_parts", "Grade": "UnCommon_1", "ItemType": "Parts", "Stat": {"Type": "MaxHp", "ModifyType": "Add", "Value": 5}, "WeightValue": 1},
            {"Id": "sub_r1", "Grade": "Rare", "ItemType": "Rune", "Stat": {"Type": "MaxHp", "ModifyType": "Add", "Value": 6}, "WeightValue": 1},
            {"Id": "sub_r2", "Grade": "Rare", "ItemType": "Rune", "Stat": {"Type": "MaxHp", "ModifyType": "Add", "Value": 7}, "WeightValue": 1},
            {"Id": "sub_r2b", "Grade": "Rare_1", "ItemType": "Rune", "Stat": {"Type": "MaxHp", "ModifyType": "Add", "Value": 7}, "WeightValue": 1},
            {"Id": "sub_r2c", "Grade": "Rare_2", "ItemType": "Rune", "Stat": {"Type": "MaxHp", "ModifyType": "Add", "Value": 7}, "WeightValue": 1},
            {"Id": "sub_e", "Grade": "Epic", "ItemType": "Rune", "Stat": {"Type": "MaxHp", "ModifyType": "Add", "Value": 8}, "WeightValue": 1}
        ])"},
        {"RuneInfo", R"([
            {"Id": "Eq_Rune_Plain", "CommonId": "Eq_Rune_Plain", "StatusType": "MaxHp", "MainStatId": "RuneHp"},
            {"Id": "Eq_Rune_S", "CommonId": "", "StatusType": "MaxHp", "MainStatId": "RuneHp"}
        ])"},
    });
}

class SubStatDrawsTest : public ::testing::Test {
protected:
    // The store keeps the first tables loaded in a program, so another suite with different tables
    // can't share this test program.
    static void SetUpTestSuite() { ASSERT_TRUE(LoadSubStatTables()); }

    // The two old ids make it visible whether a draw replaces the list or adds to it.
    static Rune MakeRune(const std::string& id, ::Grade grade) { return Rune(id, 0, static_cast<uint8_t>(grade), {"old_1", "old_2"}); }
};

// The rune's own grade plays no part here: even Legend_5 draws from the Common rows. Four ids from
// three rows must contain a repeat, so duplicates are allowed.
TEST_F(SubStatDrawsTest, ARuneThatIsNotSRankDrawsFourCommonSubStats) {
    for (::Grade grade : {::Grade::Common, ::Grade::Epic, ::Grade::Legend_5}) {
        Rune rune = MakeRune("Eq_Rune_Plain", grade);
        platform::Random random(5);
        EXPECT_TRUE(SubStatHelper::SetSubStatIds(rune, random));
        ASSERT_EQ(rune.SubStatIds.size(), 4u);
        for (const auto& id : rune.SubStatIds) EXPECT_EQ(id.rfind("sub_c", 0), 0u) << id;
    }
}

TEST_F(SubStatDrawsTest, DrawsOverManySeedsFollowTheGradeAndRowShares) {
    // An S-rank Epic rune picks one of seven grades (Common to Epic), then one row of that grade:
    // every row's share is 1/7 divided by its grade's row count.
    const std::map<std::string, double> expected{{"sub_c1", 1.0 / 21}, {"sub_c2", 1.0 / 21}, {"sub_c3", 1.0 / 21},
                                                 {"sub_u1", 1.0 / 7},  {"sub_r1", 1.0 / 14}, {"sub_r2", 1.0 / 14},
                                                 {"sub_r2b", 1.0 / 7}, {"sub_r2c", 1.0 / 7}, {"sub_e", 1.0 / 7}};
    std::map<std::string, int> counts;
    int draws = 0;
    int complete = 0;
    for (int32_t seed = 1; seed <= 4000; ++seed) {
        Rune rune = MakeRune("Eq_Rune_S", ::Grade::Epic);
        platform::Random random(seed);
        complete += SubStatHelper::SetSubStatIds(rune, random) ? 1 : 0;
        for (const auto& id : rune.SubStatIds) ++counts[id];
        // Counts the ids really stored, not four per rune, since a draw may end early. About 2.76
        // ids per rune are expected (6/7 + its square, cube and fourth power), or roughly 11,000
        // in all.
        draws += static_cast<int>(rune.SubStatIds.size());
    }
    // UnCommon_1 has no rune sub-stats, so a draw that picks it ends the list.
    EXPECT_LT(complete, 4000);
    // Indexing counts adds a zero for an id that was never drawn, so a missing row fails the
    // comparison instead of being skipped.
    for (const auto& [id, share] : expected) {
        const double missingShare = 1.0 / 7;
        // Picks that hit the empty grade store nothing, so the shares are scaled up to the
        // remaining 6/7: sub_c1 becomes 1/21 ÷ 6/7 = 1/18, about 0.056, and sub_e becomes 1/6,
        // about 0.167.
        EXPECT_NEAR(counts[id] / static_cast<double>(draws), share / (1 - missingShare), 0.012) << id;
    }
    EXPECT_EQ(counts.count("sub_parts"), 0u);
}

// Three grades can be picked here, Common to UnCommon_1, and the last has no rune rows. A full
// list therefore needs four good picks in a row, (2/3)^4 or about one rune in five, so 300 seeds
// give plenty of both outcomes.
TEST_F(SubStatDrawsTest, AGradeWithoutSubStatsStopsTheDrawAndKeepsWhatWasDrawn) {
    bool sawPartial = false;
    for (int32_t seed = 1; seed <= 300; ++seed) {
        Rune rune = MakeRune("Eq_Rune_S", ::Grade::UnCommon_1);
        platform::Random random(seed);
        if (SubStatHelper::SetSubStatIds(rune, random)) {
            EXPECT_EQ(rune.SubStatIds.size(), 4u);
        } else {
            EXPECT_LT(rune.SubStatIds.size(), 4u);
            // Without this flag the test would also pass if a stopped draw threw away the ids it
            // had already found.
            sawPartial = sawPartial || !rune.SubStatIds.empty();
        }
    }
    EXPECT_TRUE(sawPartial);
}

// No grade lies between Common and Undefined, so the first pick already fails. The old ids must be
// gone all the same.
TEST_F(SubStatDrawsTest, AnUndefinedSRankRuneHasNoCandidateAndEndsEmpty) {
    Rune rune = MakeRune("Eq_Rune_S", ::Grade::Undefined);
    platform::Random random(1);
    EXPECT_FALSE(SubStatHelper::SetSubStatIds(rune, random));
    EXPECT_TRUE(rune.SubStatIds.empty());
}

TEST_F(SubStatDrawsTest, TheSameSeedDrawsTheSameIds) {
    Rune first = MakeRune("Eq_Rune_S", ::Grade::Epic);
    Rune second = MakeRune("Eq_Rune_S", ::Grade::Epic);
    // Two generators are needed, because a second draw from a shared one would continue its
    // sequence instead of repeating it.
    platform::Random one(99);
    platform::Random two(99);
    SubStatHelper::SetSubStatIds(first, one);
    SubStatHelper::SetSubStatIds(second, two);
    EXPECT_EQ(first.SubStatIds, second.SubStatIds);
}

}  // namespace
