/*
 * Tests the rules for growing gear: the main stat computed from level, grade and amplify step, the
 * conditions that enable the level-up, amplify and carving buttons, the copy one grade up, and the
 * check that names missing table rows. The design tables are loaded before a suite starts, and
 * each test has a context of its own, so what the player holds does not carry over. Button tests
 * first set the holdings, then let the helper set a probe, and read the recorded pair of flags
 * from it.
 */
#include <gtest/gtest.h>

#include "data/static_data/store_tables.h"
#include "platform/core/log.h"
#include "player/db/equipment.h"
#include "player/db/rune.h"
#include "player/growth/enhance_helper.h"
#include "player/growth/equipment_helper.h"
#include "player/growth/gear_growth_rows_check.h"
#include "player/my_info/my_info.h"
#include "support/fresh_context.h"
#include "player/rules_support/button_probe.h"
#include "player/rules_support/design_tables.h"

namespace {

using QARVO::Model::DB::Consume;
using QARVO::Model::DB::Equipment;
using QARVO::Model::DB::Money;
using QARVO::Model::DB::Rune;

// The level-up and amplify rows have gaps, which verification lets pass only while no grade has a
// level cap row; the gaps show what the buttons do at run time without a row.
bool LoadGrowthTables() {
    // Later tests count on these exact gaps: no level-up row for level 7, no amplify row for step
    // 20, and the lists of missing rows that the verification test compares. Adding rows here
    // changes those results.
    return DesignTables::Load({
        {"MainStatInfo", DesignTables::MainStatRowsForEveryGrade({"Glove", "RuneAttack"}, R"(
            {"Id": "Glove", "Grade": "Common", "Stat": {"Type": "AttackSpeed", "ModifyType": "Add", "Value": 100}, "LevelValue": 10},
            {"Id": "Glove", "Grade": "Epic", "Stat": {"Type": "AttackSpeed", "ModifyType": "Add", "Value": 40.5}, "LevelValue": 1.5},
            {"Id": "RuneAttack", "Grade": "Rare", "Stat": {"Type": "AttackDamage", "ModifyType": "Multiply", "Value": 1.1}, "LevelValue": 0.01}
        )")},
        {"EquipmentLevelUpInfo", R"([{"Level": 0, "Gold": 0, "ScrollCount": 0}, {"Level": 1, "Gold": 100, "ScrollCount": 2},
                                     {"Level": 2, "Gold": 200, "ScrollCount": 3}])"},
        {"EquipmentAmplifyingInfo", R"([{"Amp": 0, "ScrollCount": 1, "Probability": 1.0}, {"Amp": 49, "ScrollCount": 5, "Probability": 0.1}])"},
        {"PartsInfo", R"([{"Id": "Eq_Parts_Glove_01", "CommonId": "Eq_Parts_Glove", "EquipmentSlotType": "Glove", "OptionInfo": []}])"},
        {"RuneInfo", R"([{"Id": "Eq_Rune_Attack_01", "CommonId": "Eq_Rune_Attack", "StatusType": "AttackDamage", "MainStatId": "RuneAttack"}])"},
        {"MaterialInfo", R"([{"Id": "mat_sc_Glove", "MaterialType": "Scroll", "Grade": "Rare"},
                             {"Id": "mat_sc_amply_Parts", "MaterialType": "Scroll", "Grade": "Rare"}])"},
    });
}

class GrowthRulesTest : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    // Static because it runs once for a suite, before any test object exists. The parameterised
    // suites derived from this class inherit it and load the same tables.
    static void SetUpTestSuite() { ASSERT_TRUE(LoadGrowthTables()); }

    // Holding the same id again replaces the count, which the amplify test uses to go from 5
    // scrolls to 4.
    static void Hold(const std::string& id, int32_t count) { MyInfo::Consumes().Set(id, std::make_shared<Consume>(id, count)); }
    // Prices are compared with free and paid gold together.
    static void HoldGold(int64_t free, int64_t paid) {
        MyInfo::Monies().Set(MoneyType::Gold, std::make_shared<Money>(MoneyType::Gold, free, paid));
    }
    // A part of a slot that has no main-stat rows.
    static QARVO::StaticData::PartsInfo Belt() {
        QARVO::StaticData::PartsInfo belt;
        belt.Id = "Eq_Parts_Belt_01";
        belt.EquipmentSlotType = ::EquipmentSlotType::Belt;
        return belt;
    }
    // The lookup result is dereferenced unchecked, so the glove row has to stay in the loaded
    // tables.
    static const QARVO::StaticData::PartsInfo& Glove() { return *QARVO::StaticData::FindRow(QARVO::StaticData::StoreTables().PartsInfo, "Eq_Parts_Glove_01"); }
};

struct AmpCase {
    int32_t amp;
    float factor;
};

class AmpValueTest : public ::testing::TestWithParam<AmpCase> {};

TEST_P(AmpValueTest, FactorOfTheStep) { EXPECT_FLOAT_EQ(EquipmentHelper::GetAmpValue(GetParam().amp), GetParam().factor); }

// Up to step 10 the values fit 0.005 a step, as 1.005 at step 1 and 1.05 at step 10 show; step 11
// already adds 0.01. Steps outside 0 to 50 give a factor of 1, which leaves the stat unchanged.
INSTANTIATE_TEST_SUITE_P(Steps, AmpValueTest,
                         ::testing::Values(AmpCase{0, 1.0f}, AmpCase{1, 1.005f}, AmpCase{10, 1.05f}, AmpCase{11, 1.06f},
                                           AmpCase{24, 1.25f}, AmpCase{30, 1.55f}, AmpCase{40, 2.45f}, AmpCase{50, 3.85f},
                                           AmpCase{51, 1.0f}, AmpCase{-3, 1.0f}));

struct MainStatCase {
    ::Grade grade;
    int32_t level;
    int32_t amp;
    float value;
};

class MainStatValueTest : public GrowthRulesTest, public ::testing::WithParamInterface<MainStatCase> {};

TEST_P(MainStatValueTest, BaseValuePlusLevelGainTimesTheFactor) {
    // The factor applies to the sum of base and level gain. Common at level 5 and step 24 gives
    // (100 + 5 x 10) x 1.25 = 187.5.
    const StatusDelta delta = EquipmentHelper::GetStatusDelta(&Glove(), GetParam().level, GetParam().grade, GetParam().amp);
    EXPECT_EQ(delta.Type, StatusType::AttackSpeed);
    EXPECT_EQ(delta.ModifyType, StatusModifyType::Add);
    EXPECT_FLOAT_EQ(delta.Value, GetParam().value);
}

// Epic rows start at 40.5 and gain 1.5 a level, so level 10 gives 40.5 + 15 = 55.5 before the
// factor.
INSTANTIATE_TEST_SUITE_P(GradesAndLevels, MainStatValueTest,
                         ::testing::Values(MainStatCase{::Grade::Common, 5, 24, 187.5f}, MainStatCase{::Grade::Common, 0, 0, 100.0f},
                                           MainStatCase{::Grade::Common, 3, 50, 3.85f * 130.0f},
                                           MainStatCase{::Grade::Epic, 10, 0, 55.5f}, MainStatCase{::Grade::Epic, 10, 1, 1.005f * 55.5f}));

TEST_F(GrowthRulesTest, PartsTakeTheirSlotsRowsAndRunesTheirMainStatId) {
    // The part's row carries no main stat id; the name of its slot is what leads to the Glove row.
    EXPECT_EQ(EquipmentHelper::GetMainStatInfo(Glove(), 1, ::Grade::Epic)->Id, "Glove");
    const auto* rune = QARVO::StaticData::FindRow(QARVO::StaticData::StoreTables().RuneInfo, "Eq_Rune_Attack_01");
    const auto* row = EquipmentHelper::GetMainStatInfo(*rune, 0, ::Grade::Rare);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Id, "RuneAttack");
    // An id without a row gives null, so callers have to check before using the result.
    EXPECT_EQ(EquipmentHelper::GetMainStatInfo("Hat", ::Grade::Common), nullptr);
}

TEST_F(GrowthRulesTest, AMissingMainStatRowAddsNothingAndIsLogged) {
    platform::ScopedLogCapture log;
    const auto belt = Belt();
    // A slot without a row gives an invalid delta instead of failing, and so does a null part.
    // Each of the two calls logs one error.
    EXPECT_FALSE(EquipmentHelper::GetStatusDelta(&belt, 3, ::Grade::Legend, 10).IsValid());
    EXPECT_FALSE(EquipmentHelper::GetStatusDelta(nullptr, 3, ::Grade::Common, 0).IsValid());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("Belt at grade Legend"));
}

struct LevelUpCase {
    const char* name;
    bool isMaxLevel;
    int32_t level;
    int32_t scrolls;  // -1: not held
    // Total gold, which the test splits into a free and a paid part.
    int64_t gold;
    bool enabled;
};

class LevelUpButtonTest : public GrowthRulesTest, public ::testing::WithParamInterface<LevelUpCase> {};

TEST_P(LevelUpButtonTest, EnabledExactlyWhenTheRowIsCovered) {
    // With -1 nothing is set, so the player has no entry for the scroll at all, which is not the
    // same as holding 0 of it.
    if (GetParam().scrolls >= 0) Hold("mat_sc_Glove", GetParam().scrolls);
    // Halving and giving the rest to the paid part keeps odd totals exact: 99 becomes 49 and 50.
    // Neither part covers a price of 100 by itself, so the helper has to add them.
    HoldGold(GetParam().gold / 2, GetParam().gold - GetParam().gold / 2);
    ButtonProbe button;
    EnhanceHelper::SetButton(button, GetParam().isMaxLevel, GetParam().level, "mat_sc_Glove");
    ASSERT_TRUE(button.state);
    EXPECT_EQ(button.state->first, GetParam().enabled);
    EXPECT_EQ(button.state->second, GetParam().enabled);
}

// Level 1 costs 100 gold and 2 scrolls, so exact amounts are enough and 99 gold is not. Level 2
// needs 3 scrolls. The row for level 0 costs nothing, yet it still needs an entry for the scroll:
// holding 0 enables the button, holding no entry does not.
INSTANTIATE_TEST_SUITE_P(Owned, LevelUpButtonTest,
                         ::testing::Values(LevelUpCase{"Enough", false, 1, 2, 100, true}, LevelUpCase{"AtTheCap", true, 1, 9, 999, false},
                                           LevelUpCase{"GoldShort", false, 1, 2, 99, false},
                                           LevelUpCase{"ScrollsShort", false, 2, 2, 999, false},
                                           LevelUpCase{"ScrollNotHeldEvenForAFreeRow", false, 0, -1, 999, false},
                                           LevelUpCase{"FreeRow", false, 0, 0, 0, true},
                                           LevelUpCase{"NoRowForTheLevel", false, 7, 9, 999, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GrowthRulesTest, AMissingLevelUpOrAmplifyRowDisablesTheButtonWithALogLine) {
    Hold("mat_sc_Glove", 9);
    Hold("mat_sc_amply_Parts", 9);
    // Gold and both scrolls are plentiful, so the missing rows are what disables the buttons.
    HoldGold(999, 0);
    platform::ScopedLogCapture log;
    ButtonProbe levelUp;
    EnhanceHelper::SetButton(levelUp, false, 7, "mat_sc_Glove");
    ButtonProbe amplify;
    EnhanceHelper::SetAmplifyingButton(amplify, 20, "mat_sc_amply_Parts");
    EXPECT_EQ(levelUp.state, std::make_pair(false, false));
    EXPECT_EQ(amplify.state, std::make_pair(false, false));
    EXPECT_TRUE(log.Contains("EquipmentLevelUpInfo has no row for level 7"));
    EXPECT_TRUE(log.Contains("EquipmentAmplifyingInfo has no row for step 20"));
}

TEST_F(GrowthRulesTest, AmplifyingStopsAtStepFifty) {
    // Five scrolls are exactly the price at step 49. At step 50 the same five do not help, and
    // with four the button is off at step 49 too.
    Hold("mat_sc_amply_Parts", 5);
    ButtonProbe button;
    EnhanceHelper::SetAmplifyingButton(button, 49, "mat_sc_amply_Parts");
    EXPECT_EQ(button.state, std::make_pair(true, true));
    EnhanceHelper::SetAmplifyingButton(button, 50, "mat_sc_amply_Parts");
    EXPECT_EQ(button.state, std::make_pair(false, false));
    Hold("mat_sc_amply_Parts", 4);
    EnhanceHelper::SetAmplifyingButton(button, 49, "mat_sc_amply_Parts");
    EXPECT_EQ(button.state, std::make_pair(false, false));
}

TEST_F(GrowthRulesTest, TheLevelUpButtonOfAPartUsesItsSlotScroll) {
    Hold("mat_sc_Glove", 2);
    HoldGold(100, 0);
    ButtonProbe button;
    // No scroll id is passed, so the helper has to find it from the part. The holdings match the
    // price of level 1 exactly.
    EnhanceHelper::SetLevelUpButton(button, Equipment("Eq_Parts_Glove_01", 1, 1));
    EXPECT_EQ(button.state, std::make_pair(true, true));
}

TEST_F(GrowthRulesTest, CarvingCostsTwentyThousandGold) {
    Rune rune("Eq_Rune_Attack_01", 0, static_cast<uint8_t>(::Grade::Rare), {});
    ButtonProbe button;
    // One gold short of the price.
    HoldGold(19999, 0);
    EnhanceHelper::SetCarvingButton(button, rune);
    EXPECT_EQ(button.state, std::make_pair(false, false));
    // Neither half reaches the price, but together they make 20000.
    HoldGold(10000, 10000);
    EnhanceHelper::SetCarvingButton(button, rune);
    EXPECT_EQ(button.state, std::make_pair(true, true));
    // The gold still covers the price, so it is the unknown rune that disables the button.
    EnhanceHelper::SetCarvingButton(button, Rune("Eq_Rune_Unknown"));
    EXPECT_EQ(button.state, std::make_pair(false, false));
}

TEST_F(GrowthRulesTest, LevelUpConditionFillsTheCountsOnlyBelowTheCapWithARow) {
    Hold("mat_sc_Glove", 3);
    HoldGold(150, 0);
    // One object is reused for the calls below, so they also show that values of an earlier call
    // do not linger.
    EnhanceHelper::LevelUpCondition condition;
    // A level equal to the cap counts as maximum, and the counts stay at zero.
    EXPECT_FALSE(EnhanceHelper::LevelUpCondition::IsLevelupAble(10, 10, "mat_sc_Glove", condition));
    EXPECT_TRUE(condition.IsMaxLevel);
    EXPECT_EQ(condition.Gold + condition.NeedGold + condition.ScrollCount + condition.NeedScrollCount, 0);
    EXPECT_TRUE(EnhanceHelper::LevelUpCondition::IsLevelupAble(1, 10, "mat_sc_Glove", condition));
    EXPECT_FALSE(condition.IsMaxLevel);
    EXPECT_EQ(condition.Gold, 150);
    EXPECT_EQ(condition.NeedGold, 100);
    EXPECT_EQ(condition.ScrollCount, 3);
    EXPECT_EQ(condition.NeedScrollCount, 2);
    // Level 2 costs 200 gold and 150 is held, so the answer is no, but the needed amounts are
    // still filled in for display.
    EXPECT_FALSE(EnhanceHelper::LevelUpCondition::IsLevelupAble(2, 10, "mat_sc_Glove", condition));
    EXPECT_EQ(condition.NeedGold, 200);
    EXPECT_FALSE(EnhanceHelper::LevelUpCondition::IsLevelupAble(7, 10, "mat_sc_Glove", condition));
    // Without a row for level 7 the needed gold goes back to 0 instead of keeping the 200 from the
    // call before.
    EXPECT_EQ(condition.NeedGold, 0);
    EXPECT_FALSE(EnhanceHelper::LevelUpCondition::IsLevelupAble(1, 10, "", condition));
}

struct NextRankCase {
    ::Grade grade;
    ::Grade next;
};

class NextRankTest : public GrowthRulesTest, public ::testing::WithParamInterface<NextRankCase> {};

TEST_P(NextRankTest, ACopyOneGradeUp) {
    Equipment piece("Eq_Parts_Glove_01", 4, static_cast<uint8_t>(GetParam().grade));
    piece.Serial = 77;
    piece.Amp = 3;
    piece.EquippedCharacterId = "chara_a";
    piece.EquippedSlot = 2;
    const auto next = EquipmentHelper::GetNextRankEquipment(piece);
    EXPECT_EQ(next->Grade(), GetParam().next);
    // The grade is raised on a copy, so the piece passed in keeps its own.
    EXPECT_EQ(piece.Grade(), GetParam().grade);
    EXPECT_EQ(next->Serial, 77);
    EXPECT_EQ(next->Level, 4);
    EXPECT_EQ(next->Amp, 3);
    EXPECT_TRUE(next->IsEquipped());
}

// Legend_5 has no grade above it and stays as it is. Epic_3 moves on to Unique, so a step can
// cross from one group of grades into the next.
INSTANTIATE_TEST_SUITE_P(Grades, NextRankTest,
                         ::testing::Values(NextRankCase{::Grade::Legend_5, ::Grade::Legend_5}, NextRankCase{::Grade::Epic_3, ::Grade::Unique},
                                           NextRankCase{::Grade::Common, ::Grade::UnCommon}));

TEST_F(GrowthRulesTest, VerificationNamesTheMissingGrowthRows) {
    std::string log;
    QARVO::StaticData::EquipmentMaxLevelInfo common;
    common.Grade = ::Grade::Common;
    common.MaxLevel = 3;
    // With a cap of 3, level-up rows are needed up to level 2, and those exist. What remains are
    // the amplify steps 1 to 48, as the table has rows for 0 and 49 alone.
    EXPECT_FALSE(GearGrowthRowsCheck::Verify(common, log));
    EXPECT_EQ(log, "missing EquipmentAmplifyingInfo steps: " + [] {
        std::string steps;
        for (int step = 1; step < 49; ++step) steps += (steps.empty() ? "" : ", ") + std::to_string(step);
        return steps;
    }());
    // Cleared before the next check, since the comparisons look at how the text starts.
    log.clear();
    QARVO::StaticData::EquipmentMaxLevelInfo epic;
    epic.Grade = ::Grade::Epic;
    epic.MaxLevel = 5;
    EXPECT_FALSE(GearGrowthRowsCheck::Verify(epic, log));
    // A cap of 5 needs rows for levels up to 4, so 3 and 4 are missing. The level gaps come before
    // the amplify gaps in the text.
    EXPECT_EQ(log.rfind("missing EquipmentLevelUpInfo levels: 3, 4; missing EquipmentAmplifyingInfo steps: 1, 2,", 0), 0u) << log;
    log.clear();
    EXPECT_TRUE(GearGrowthRowsCheck::Verify(Glove(), log)) << log;
    // The glove has a main stat row for each grade and passes. The belt has none, so the message
    // lists its missing grades in order, from Common upwards.
    EXPECT_FALSE(GearGrowthRowsCheck::Verify(Belt(), log));
    EXPECT_EQ(log.rfind("MainStatInfo has no row for Belt at grades: Common, UnCommon, UnCommon_1, Rare,", 0), 0u) << log;
}

}  // namespace
