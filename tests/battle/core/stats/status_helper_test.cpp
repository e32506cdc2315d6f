/*
 * Builds a hero's status table from small design tables and checks each source of its stats: level
 * and rank growth, passes, parts, runes, relics and book bonuses. The fixture loads the design
 * data, a test puts worn gear or book bonuses into the static player cache, and then one build
 * fills the table and returns the battle power. Gear therefore has to be in the cache before the
 * build, and a table can be built only once. The expected values are written as sums and factors
 * so that each term can be traced to a design row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/core/components/status_component.h"
#include "battle/core/stats/status_helper.h"
#include "data/battle_records/common/record_lookup.h"
#include "platform/core/log.h"
#include "player/my_info/my_info.h"
#include "player/rules_support/design_tables.h"
#include "support/fresh_context.h"

namespace {

namespace DB = QARVO::Model::DB;

// The hero grows by level and rank; every pass row adds a factor of 1.1 to attack damage and weighs
// nothing. Main stats are plain 1 hp rows except those named below.
bool LoadDesign() {
    // An Epic weapon gives its value plus its level times LevelValue, so level 2 gives 5 + 2 * 1 =
    // 7. The Common row has other numbers, which shows whether the grade picked the row.
    const std::string mainStats = DesignTables::MainStatRowsForEveryGrade(
        {"Weapon", "Armor", "Rune_T", "Relic_T"},
        R"({"Id": "Weapon", "Grade": "Epic", "Stat": {"Type": "AttackDamage", "ModifyType": "Add", "Value": 5}, "LevelValue": 1},
           {"Id": "Weapon", "Grade": "Common", "Stat": {"Type": "AttackDamage", "ModifyType": "Add", "Value": 3}, "LevelValue": 0},
           {"Id": "Armor", "Grade": "Epic", "Stat": {"Type": "MaxHp", "ModifyType": "Add", "Value": 40}, "LevelValue": 0},
           {"Id": "Rune_T", "Grade": "Epic", "Stat": {"Type": "CriticalDamageRate", "ModifyType": "Add", "Value": 0.25}, "LevelValue": 0},
           {"Id": "Relic_T", "Grade": "Legend", "Stat": {"Type": "BossDamageRate", "ModifyType": "Add", "Value": 0.5}, "LevelValue": 0})");
    // The sub stat values are chosen so that a total tells which lines were opened: 1, 10 and 100
    // for parts, and 0.5, 0.25 and 0.125 for runes, which are also exact in binary. The three
    // options of the weapon and the three rune sub stats are more than an Epic piece opens.
    return DesignTables::Load(
        {{"MainStatInfo", mainStats},
         {"SubStatInfo", R"([
             {"Id": "Sub_A", "Grade": "Epic", "ItemType": "Parts", "Stat": {"Type": "AttackDamage", "ModifyType": "Add", "Value": 1}, "WeightValue": 0.1},
             {"Id": "Sub_B", "Grade": "Epic", "ItemType": "Parts", "Stat": {"Type": "AttackDamage", "ModifyType": "Add", "Value": 10}, "WeightValue": 0.1},
             {"Id": "Sub_C", "Grade": "Epic", "ItemType": "Parts", "Stat": {"Type": "AttackDamage", "ModifyType": "Add", "Value": 100}, "WeightValue": 0.1},
             {"Id": "Sub_Crit", "Grade": "Legend", "ItemType": "Relic", "Stat": {"Type": "CriticalProbability", "ModifyType": "Add", "Value": 0.05}, "WeightValue": 0.2},
             {"Id": "Sub_R1", "Grade": "Epic", "ItemType": "Rune", "Stat": {"Type": "MoveSpeed", "ModifyType": "Add", "Value": 0.5}, "WeightValue": 0.1},
             {"Id": "Sub_R2", "Grade": "Epic", "ItemType": "Rune", "Stat": {"Type": "MoveSpeed", "ModifyType": "Add", "Value": 0.25}, "WeightValue": 0.1},
             {"Id": "Sub_R3", "Grade": "Epic", "ItemType": "Rune", "Stat": {"Type": "MoveSpeed", "ModifyType": "Add", "Value": 0.125}, "WeightValue": 0.1}
         ])"},
         {"PartsInfo", R"([
             {"Id": "Eq_Parts_Weapon_T", "CommonId": "Eq_Parts_Weapon", "EquipmentSlotType": "Weapon",
              "OptionInfo": [{"OptionType": "Stat", "Id": "Sub_A"}, {"OptionType": "Stat", "Id": "Sub_B"}, {"OptionType": "Stat", "Id": "Sub_C"}]},
             {"Id": "Eq_Parts_Armor_T", "CommonId": "Eq_Parts_Armor", "EquipmentSlotType": "Armor", "OptionInfo": []}
         ])"},
         {"RuneInfo", R"([{"Id": "Eq_Rune_T", "CommonId": "", "StatusType": "CriticalDamageRate", "MainStatId": "Rune_T"}])"},
         {"RelicInfo", R"([{"Id": "Eq_Relic_T", "CommonId": "", "StatusType": "BossDamageRate", "MainStatId": "Relic_T",
                            "OptionInfo": [{"OptionType": "Stat", "Id": "Sub_Crit"}, {"OptionType": "Event", "Id": "no_such_event"}]}])"},
         {"MonthlyFeeInfo", R"([
             {"ProductId": 1, "Type": "Normal", "EverydayReward": "", "AddMaxStamina": 0, "IncomeGold": 0, "WeightValue": 0,
              "Stats": [{"Type": "AttackDamage", "ModifyType": "Multiply", "Value": 1.1}]},
             {"ProductId": 2, "Type": "Premium", "EverydayReward": "", "AddMaxStamina": 0, "IncomeGold": 0, "WeightValue": 0,
              "Stats": [{"Type": "AttackDamage", "ModifyType": "Multiply", "Value": 1.1}]}
         ])"}},
        {{"CharacterInfo", R"({"Datas": [{"Id": "hero", "MoveInfo": {"MoveSpeed": 2}, "Damage": 10, "LevelDamage": 2, "RankDamage": 0.5,
             "AttackSpeed": 1, "LevelAttackSpeed": 0.1, "RankAttackSpeed": 0, "Hp": 100, "LevelHp": 10, "RankHp": 0.5,
             "Critical": 0.1, "LevelCritical": 0.01, "RankCritical": 0.02, "CriticalDamage": 1.5, "Armor": 2, "LevelArmor": 0.5,
             "RankArmor": 1, "RankMoveSpeed": 0.25}]})"}});
}

// Holds one hero record and one empty table per test; the tests fill the player cache themselves.
class StatusHelperTest : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    // The tables must be loaded before the hero is looked up, as the record comes from them. A
    // fatal failure here keeps the test body from running, so the tests may dereference hero
    // without a check.
    void SetUp() override {
        ASSERT_TRUE(LoadDesign());
        hero = BattleRecords::Character("hero");
        ASSERT_NE(hero, nullptr);
    }

    // Fills the table as a side effect and returns the battle power; many tests need only the
    // table. It works once per test, because a second build into the same table throws.
    float Build(int32_t level, uint8_t rank) { return StatusHelper::InitStatusComponent(table, "hero", level, rank, *hero); }

    // Marks a piece of gear as worn by changing it in place and hands back the same pointer, so a
    // test can keep it and later ask that very object for its weight. Serials may repeat between
    // kinds of gear: a part, a rune and a relic all use 1 in the weight test.
    template <class TGear>
    static std::shared_ptr<TGear> Worn(std::shared_ptr<TGear> gear, int64_t serial, const std::string& wearer, uint8_t slot) {
        gear->Serial = serial;
        gear->EquippedCharacterId = wearer;
        gear->EquippedSlot = slot;
        return gear;
    }

    const CharacterData* hero = nullptr;
    StatusComponent table;
};

// One expected stat: whole tells which of the two lists, float or integer, holds it; base is the
// value before modifiers and value the one after them.
struct StatRow {
    StatusType type;
    bool whole;
    float base;
    float value;
};

// Level 1, rank 0, nothing worn: the design stats, with the two pass factors on attack damage.
TEST_F(StatusHelperTest, ABareCharacterHasItsFifteenDesignStatsInOrderAndBattlePower165) {
    EXPECT_FLOAT_EQ(Build(1, 0), 165);
    // Only attack damage differs through a modifier: 10 + 2 * 1 = 12 is the base, and the two pass
    // factors of 1.1 add their excess, 1 + 0.1 + 0.1 = 1.2, to give 14.4 rather than the 14.52 of
    // a product. Armor keeps a base of 2.5 but reads as the whole number 2.
    const std::vector<StatRow> expected{
        {StatusType::MaxHp, false, 110, 110},         {StatusType::Hp, false, 110, 110},
        {StatusType::AttackDamage, false, 12, 14.4f}, {StatusType::AttackSpeed, false, 1.1f, 1.1f},
        {StatusType::MoveSpeed, false, 2, 2},         {StatusType::CriticalProbability, false, 0.11f, 0.11f},
        {StatusType::CriticalDamageRate, false, 1.5f, 1.5f}, {StatusType::BossDamageRate, false, 1, 1},
        {StatusType::CoolDownRate, false, 0, 0},      {StatusType::UltCoolDownRate, false, 0, 0},
        {StatusType::ArmorCrash, false, 1, 1},        {StatusType::SkillDamage, false, 1, 1},
        {StatusType::UltSkillDamage, false, 1, 1},    {StatusType::Armor, true, 2.5f, 2},
        {StatusType::SuperArmorCrash, true, 1, 1},
    };
    // The types are collected in the order the table lists them, since the comparison at the end
    // covers order as well as content. An extra stat in the table would fail there too, which the
    // row by row checks could not notice.
    std::vector<StatusType> floats;
    for (const auto& [type, status] : table.FloatStatuses()) floats.push_back(type);
    std::vector<StatusType> wholes;
    for (const auto& [type, status] : table.IntStatuses()) wholes.push_back(type);
    std::vector<StatusType> expectedFloats;
    std::vector<StatusType> expectedWholes;
    for (const StatRow& row : expected) {
        (row.whole ? expectedWholes : expectedFloats).push_back(row.type);
        const Status* status = table.GetStatus(row.type);
        ASSERT_NE(status, nullptr) << platform::EnumToString(row.type);
        EXPECT_FLOAT_EQ(status->BaseValue(), row.base) << platform::EnumToString(row.type);
        EXPECT_FLOAT_EQ(row.whole ? static_cast<float>(table.GetInt(row.type)) : table.GetFloat(row.type), row.value)
            << platform::EnumToString(row.type);
    }
    EXPECT_EQ(floats, expectedFloats);
    EXPECT_EQ(wholes, expectedWholes);
    EXPECT_FALSE(table.Exist(StatusType::SuperArmor));
    EXPECT_FALSE(table.Exist(StatusType::CriticalRegist));
}

TEST_F(StatusHelperTest, LevelAndRankRaiseTheDesignStats) {
    EXPECT_FLOAT_EQ(Build(3, 2), StatusHelper::GetBattlePower(3, 2, 1));
    // Level is added first and rank then multiplies: (100 + 3 * 10) * (1 + 2 * 0.5) = 260. Attack
    // damage goes the same way, (10 + 3 * 2) * 2 = 32, before the passes.
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::MaxHp), 260);
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::AttackDamage), 32 * 1.2f);
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::AttackSpeed), 1.3f);
    // Rank is a factor here too: 2 * (1 + 2 * 0.25) = 3.
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::MoveSpeed), 3);
    // For the critical chance rank is added instead of multiplied: 0.1 + 3 * 0.01 + 2 * 0.02 =
    // 0.17.
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::CriticalProbability), 0.17f);
    EXPECT_EQ(table.GetInt(StatusType::Armor), 6) << "6.5 rounds to the even 6";
}

// Arguments of one battle power call and the exact result expected from it.
struct PowerCase {
    int32_t level;
    uint8_t rank;
    float weight;
    float power;
};

class BattlePower : public ::testing::TestWithParam<PowerCase> {};

TEST_P(BattlePower, IsRankLevelAndWeightInSinglePrecision) {
    // Compares exactly, without the few units of tolerance that EXPECT_FLOAT_EQ allows.
    EXPECT_EQ(StatusHelper::GetBattlePower(GetParam().level, GetParam().rank, GetParam().weight), GetParam().power);
}

INSTANTIATE_TEST_SUITE_P(Cases, BattlePower,
                         ::testing::Values(PowerCase{1, 0, 1, 165}, PowerCase{30, 5, 3.2f, 11520}, PowerCase{0, 255, 1, 38400},
                                           PowerCase{10, 0, 0, 0}));

TEST_F(StatusHelperTest, PartsAddTheirMainStatAndTheOptionsTheirGradeOpens) {
    MyInfo::SetEquipments({Worn(std::make_shared<DB::Equipment>("Eq_Parts_Weapon_T", 2, 7), 1, "hero", 1)});
    Build(1, 0);
    // Flat bonuses join the design value before the pass factors apply: 30 * 1.2 = 36. The third
    // option would have added another 100.
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::AttackDamage), (12 + 7 + 1 + 10) * 1.2f) << "an Epic part opens two lines of three";
    // Empties the player cache so that nothing of the first weapon remains, and the second build
    // gets a table of its own because the first is already filled.
    MyInfo::Cache() = PlayerCache();
    MyInfo::SetEquipments({Worn(std::make_shared<DB::Equipment>("Eq_Parts_Weapon_T", 2, 1), 1, "hero", 1)});
    StatusComponent common;
    StatusHelper::InitStatusComponent(common, "hero", 1, 0, *hero);
    EXPECT_FLOAT_EQ(common.GetFloat(StatusType::AttackDamage), (12 + 3) * 1.2f) << "a Common part opens none";
}

TEST_F(StatusHelperTest, HitPointsStartFromTheDesignMaximumWhileTheMaximumTakesTheBonuses) {
    MyInfo::SetEquipments({Worn(std::make_shared<DB::Equipment>("Eq_Parts_Armor_T", 1, 7), 2, "hero", 2)});
    Build(1, 0);
    // The armor's 40 goes on top of the design 110 for the maximum only; the current hit points
    // stay at 110.
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::MaxHp), 150);
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::Hp), 110);
}

TEST_F(StatusHelperTest, RunesAddTheirMainStatAndTheSubStatsTheirGradeOpens) {
    // Both runes open two lines. The first gives 0.5 + 0.25 and leaves out its third; in the
    // second the unknown id adds nothing and Sub_R3 gives 0.125. A third line opened on the first
    // rune would add 0.125 more.
    MyInfo::SetRunes({Worn(std::make_shared<DB::Rune>("Eq_Rune_T", 0, 7, std::vector<std::string>{"Sub_R1", "Sub_R2", "Sub_R3"}), 1, "hero", 1),
                      Worn(std::make_shared<DB::Rune>("Eq_Rune_T", 0, 7, std::vector<std::string>{"Sub_Missing", "Sub_R3"}), 2, "hero", 2)});
    Build(1, 0);
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::MoveSpeed), 2 + 0.5f + 0.25f + 0.125f);
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::CriticalDamageRate), 1.5f + 0.25f + 0.25f);
}

TEST_F(StatusHelperTest, OnlyTheRelicsThisCharacterWearsCountForItsStatsAndWeight) {
    const auto own = Worn(std::make_shared<DB::Relic>("Eq_Relic_T", 0, 21), 1, "hero", 1);
    // The same relic on another character: counting it as well would raise the boss damage rate to
    // 2 and the weight in the power.
    const auto others = Worn(std::make_shared<DB::Relic>("Eq_Relic_T", 0, 21), 2, "sidekick", 1);
    MyInfo::SetRelics({own, others});
    const float power = Build(1, 0);
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::BossDamageRate), 1.5f);
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::CriticalProbability), 0.11f + 0.05f) << "the event option adds no stat";
    EXPECT_FLOAT_EQ(power, StatusHelper::GetBattlePower(1, 0, 1 + own->WeightValue()));
}

TEST_F(StatusHelperTest, TheWeightSumsEveryWornPieceAndTheBookBonuses) {
    const auto part = Worn(std::make_shared<DB::Equipment>("Eq_Parts_Weapon_T", 4, 7), 1, "hero", 1);
    const auto rune = Worn(std::make_shared<DB::Rune>("Eq_Rune_T", 3, 7, std::vector<std::string>{"Sub_R1"}), 1, "hero", 1);
    const auto relic = Worn(std::make_shared<DB::Relic>("Eq_Relic_T", 1, 21), 1, "hero", 1);
    MyInfo::SetEquipments({part});
    MyInfo::SetRunes({rune});
    MyInfo::SetRelics({relic});
    // A book bonus has two parts: a stat change of 50 hit points and a weight of 0.5.
    MyInfo::BookOptions().Set(StatusType::MaxHp, {StatusDelta{StatusType::MaxHp, StatusModifyType::Add, 50}, 0.5f});
    const float power = Build(5, 1);
    // The weight starts at 1, the value for a hero with nothing worn, and each piece and the book
    // add to it.
    EXPECT_FLOAT_EQ(power, StatusHelper::GetBattlePower(5, 1, 1 + part->WeightValue() + rune->WeightValue() + relic->WeightValue() + 0.5f));
    // The rank factor covers only the design part: (100 + 5 * 10) * 1.5 = 225, and the book's 50
    // comes after it, giving 275.
    EXPECT_FLOAT_EQ(table.GetFloat(StatusType::MaxHp), (50 + 100) * 1.5f + 50);
}

TEST_F(StatusHelperTest, GearWithoutAMainStatRowAddsNothingAndLogsOnce) {
    MyInfo::SetRunes({Worn(std::make_shared<DB::Rune>("Eq_Rune_Gone", 0, 7, std::vector<std::string>{}), 1, "hero", 1)});
    // Starts after the rune is made, so the single error counted below comes from the build.
    platform::ScopedLogCapture log;
    EXPECT_NO_THROW(Build(1, 0));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("MainStatInfo has no row"));
    EXPECT_FALSE(table.Exist(StatusType::Undefined));
    // The same 15 as for a hero without gear, 13 floats and 2 whole numbers: the rune left no
    // stray entry behind.
    EXPECT_EQ(table.FloatStatuses().Size() + table.IntStatuses().Size(), 15u);
}

TEST_F(StatusHelperTest, EachCallNeedsANewTable) {
    Build(1, 0);
    // The first build has filled the table, and the second is refused rather than stacking its
    // stats on top.
    EXPECT_THROW(Build(1, 0), std::invalid_argument);
}

}  // namespace
