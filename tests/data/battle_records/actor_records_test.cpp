/*
 * Checks values that battle records derive from their own fields: character stats by level and
 * rank, text keys, draw weights, prefab names and weekly opening periods. The records are filled
 * in by hand, without a loaded store, so the tests exercise the arithmetic and fallback rules
 * alone. Most tests walk a table of inputs and expected results, and Hero() supplies the character
 * that several of them share. Where a record needs a step first, such as SetData or choosing an
 * option object, the test does that before asking for the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/battle_records/actors/character_data.h"
#include "data/battle_records/actors/monster_data.h"
#include "data/battle_records/actors/rank_ability_data.h"
#include "data/battle_records/areas/area_info.h"
#include "data/battle_records/effects/effect_data.h"
#include "data/battle_records/maps/map_group_data.h"
#include "data/battle_records/maps/wave_pattern_data.h"
#include "data/battle_records/options/option_data.h"

namespace {

// Gives most stats a base, a level step and a rank step that differ, so a formula that swaps two
// of them misses its expected value.
CharacterData Hero() {
    CharacterData hero;
    hero.Id = "chara_test";
    hero.Hp = 100;
    hero.LevelHp = 10;
    hero.RankHp = 0.1f;
    hero.Damage = 20;
    hero.LevelDamage = 2;
    hero.RankDamage = 0.5f;
    hero.AttackSpeed = 1;
    hero.LevelAttackSpeed = 0.1f;
    hero.RankAttackSpeed = 0.25f;
    hero.MoveInfo.MoveSpeed = 2;
    hero.RankMoveSpeed = 0.5f;
    hero.Critical = 0.1f;
    hero.LevelCritical = 0.01f;
    hero.RankCritical = 0.02f;
    hero.CriticalDamage = 1.5f;
    hero.Armor = 10;
    hero.LevelArmor = 2;
    hero.RankArmor = 0.5f;
    return hero;
}

// Level growth is added first and the rank factor multiplies the sum: MaxHp is (100 + 30) x 1.2 =
// 156 and AttackDamage is (20 + 6) x 2 = 52. Critical probability has no factor and adds its rank
// part: 0.1 + 0.03 + 0.04 = 0.17. Move speed has no level part, and critical damage grows with
// neither. BossDamageRate and Hp give 0 here.
TEST(CharacterStats, ByLevelAndRank) {
    const CharacterData hero = Hero();
    struct Case {
        StatusType type;
        float expected;
    };
    // Level 3, rank 2.
    const std::vector<Case> cases = {
        {StatusType::MaxHp, (10.0f * 3 + 100) * (0.1f * 2 + 1)},
        {StatusType::AttackDamage, (20.0f + 2 * 3) * (0.5f * 2 + 1)},
        {StatusType::AttackSpeed, (1.0f + 0.1f * 3) * (0.25f * 2 + 1)},
        {StatusType::MoveSpeed, 2.0f * (0.5f * 2 + 1)},
        {StatusType::CriticalProbability, 0.1f + 0.01f * 3 + 0.02f * 2},
        {StatusType::CriticalDamageRate, 1.5f},
        // The base armor is added after the rank factor: 2 x 3 x 2 + 10.
        {StatusType::Armor, 22.0f},
        {StatusType::BossDamageRate, 0.0f},
        {StatusType::Hp, 0.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(hero.GetStat(c.type, 3, 2), c.expected) << platform::EnumToString(c.type);
    // The rank factor alone: 0.5 x 2 + 1.
    EXPECT_FLOAT_EQ(CharacterData::GetRate(0.5f, 2), 2.0f);
}

// Ranks 1, 2 and 3 give Skill, Passive and UltSkill, and the pattern repeats, so 4 is Skill again
// and 14 is Passive. It stops after 15: rank 16 would be Skill by the pattern but is Passive. The
// negative ranks -1 and -2 answer as 1 and 2 do.
TEST(CharacterRanks, SkillTypeOfEachRankStep) {
    using enum SkillType;
    const std::vector<std::pair<int32_t, SkillType>> cases = {{-2, Passive}, {-1, Skill},   {0, UltSkill}, {1, Skill},
                                                              {2, Passive},  {3, UltSkill}, {4, Skill},    {14, Passive},
                                                              {15, UltSkill}, {16, Passive}, {100, Passive}};
    for (const auto& [rank, type] : cases) EXPECT_EQ(CharacterData::GetSkillTypeForRank(rank), type) << "rank " << rank;
}

// The index counts how many steps of that type the rank has reached. Skill (1) steps at ranks 1
// and 4, so rank 5 gives 2; UltSkill (2) steps at 3 and 6, so rank 5 gives 1 and rank 6 gives 2.
// The unknown type 7 still yields an index instead of throwing.
TEST(CharacterRanks, ListIndexOfEachSkillType) {
    struct Case {
        int32_t rank;
        int32_t skillType;
        int32_t index;
    };
    const std::vector<Case> cases = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 1, 1}, {2, 0, 1}, {3, 2, 1},
                                     {5, 1, 2}, {5, 0, 2}, {5, 2, 1}, {6, 2, 2}, {6, 7, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(CharacterData::GetRankIdxForSkillType(c.rank, c.skillType), c.index) << "rank " << c.rank << " type " << c.skillType;
    }
}

TEST(CharacterRanks, RankEventByStep) {
    CharacterData hero = Hero();
    EXPECT_EQ(hero.GetRankEvent(0), nullptr);
    hero.RankEvents.resize(2);
    // The result points into RankEvents, so resizing the list can leave an earlier pointer
    // dangling. That is why the expected address is taken afresh after each resize.
    EXPECT_EQ(hero.GetRankEvent(1), &hero.RankEvents[0]);
    EXPECT_EQ(hero.GetRankEvent(2), &hero.RankEvents[1]);
    // Rank 6 uses the third entry, which a list of two does not have; the answer is null, not an
    // exception.
    EXPECT_EQ(hero.GetRankEvent(6), nullptr);
    hero.RankEvents.resize(3);
    EXPECT_EQ(hero.GetRankEvent(6), &hero.RankEvents[2]);
}

TEST(RecordTexts, KeysOfNamedRecords) {
    CharacterData hero = Hero();
    hero.Characteristics = {"tank"};
    EXPECT_EQ(hero.Name(), "Data_CharacterData_chara_test_Name");
    EXPECT_EQ(hero.GetDesc().Key, "Data_CharacterData_chara_test_Desc");
    EXPECT_EQ(hero.CutSceneName(), "Data_CharacterData_chara_test_CutSceneName");
    EXPECT_EQ(hero.PassiveDesc(), "Data_CharacterData_chara_test_PassiveDesc");
    EXPECT_EQ(hero.CharacteristicName(0), "Data_Characteristics_tank_Name");
    EXPECT_THROW(hero.CharacteristicDesc(1), std::out_of_range);
    EXPECT_EQ(hero.SkillPath(), "Skill_CharacterData_chara_test");
    EXPECT_EQ(CharacterData::RankEvent::Name("chara_test", 2), "Data_RankEvent_CHchara_test_2_Name");

    MonsterData monster;
    monster.Id = "M1_hard";
    EXPECT_EQ(monster.Name(), "Data_MonsterData_M1_hard_Name");
    // A common id replaces the record's own id in the name key but not in the description key, so
    // variants share a name and keep their own descriptions.
    monster.CommonId = "M1";
    EXPECT_EQ(monster.Name(), "Data_MonsterData_M1_Name");
    EXPECT_EQ(monster.Desc(), "Data_MonsterData_M1_hard_Desc");
    monster.MaxHp = 1234567.6f;
    // The fraction is rounded, not cut: 1234567.6 shows as 1,234,568.
    EXPECT_EQ(monster.Comma_Hp(), "1,234,568");

    OptionData option;
    option.Id = "opt_a";
    EXPECT_EQ(option.GetName().Key, "Data_OptionData_opt_a_Name");
    // With no status set the list holds a single 0 and is not empty.
    EXPECT_EQ(option.GetStatusIconIds(), std::vector<int32_t>{0});
}

TEST(RecordTexts, RankAbilityArgumentsByRank) {
    RankAbilityData ability;
    ability.Id = 7;
    ability.Rank_2 = {"15"};
    // AbilityArgs is read only after SetData, which builds it from the Rank_ fields and keys it by
    // rank number.
    ability.SetData();
    EXPECT_EQ(ability.AbilityArgs->at(2), std::vector<std::string>{"15"});
    EXPECT_EQ(ability.Name(3), "Data.RankAbilityData.7.Name") << "a missing text shows its key";
    EXPECT_EQ(ability.Desc(2), "Data.RankAbilityData.7.Desc");
    EXPECT_THROW(ability.Desc(4), std::out_of_range);
}

TEST(OptionCards, TierAndDrawWeight) {
    OptionData card;
    EXPECT_EQ(card.OptionType, OptionType::Tier_1);
    EXPECT_EQ(card.OptionInfo, nullptr);
    struct Case {
        OptionType tier;
        bool duplicable;
        int32_t weight;
    };
    // A card whose option can be taken repeatedly weighs 7, 2 or 1 by tier. One that cannot weighs
    // 1 even in Tier_1. The kind of option object decides which applies, so OptionInfo is set
    // before the weight is asked for.
    const std::vector<Case> cases = {{OptionType::Tier_1, true, 7}, {OptionType::Tier_2, true, 2}, {OptionType::Tier_3, true, 1},
                                     {OptionType::Tier_1, false, 1}, {OptionType::Tier_2, false, 1}};
    for (const auto& c : cases) {
        card.OptionType = c.tier;
        if (c.duplicable) {
            card.OptionInfo = std::make_unique<StatusOption>();
        } else {
            card.OptionInfo = std::make_unique<AddEventOption>();
        }
        EXPECT_EQ(card.DrawWeight(), c.weight) << platform::EnumToString(c.tier) << (c.duplicable ? " duplicable" : "");
    }
}

TEST(SmallRecords, DefaultsAndDerivedValues) {
    EXPECT_EQ(WavePatternData().SpawnPosTypes, std::vector<SpawnPosType>{SpawnPosType::Zero});
    EXPECT_EQ(ActorEffectInfo().Scale, 1.0f);
    EXPECT_FALSE(ActorEffectInfo().Alive.has_value());
    EXPECT_EQ(EffectData::EffectKey("v", "a").ToString(), "EffectKey : Visual = v, Audio = a");

    IndependentEffectInfo sequence;
    // The empty element in the middle is skipped and leaves no blank entry in the effect list.
    sequence.Elements = {EffectElement{0, "A", false}, std::nullopt, EffectElement{0.5f, "B", true}};
    EXPECT_EQ(sequence.GetEffectList(), (std::vector<std::string>{"A", "B"}));

    AreaInfo area;
    EXPECT_EQ(area.PrefabPath(), "area_square");
    area.ShapeType = ColliderShapeType::Circle;
    EXPECT_EQ(area.PrefabPath(), "area_circle");
    area.ShapeType = ColliderShapeType::Box;
    EXPECT_EQ(area.PrefabPath(), "area_square");
}

TEST(MapGroups, WeeklyPeriodOpensOnTheNextListedDay) {
    using platform::DayOfWeek;
    // 2026-12-29 is a Tuesday, 2026-12-28 a Monday.
    const platform::DateTime tuesday(2026, 12, 29, 15, 0, 0, platform::DateTimeKind::Utc);
    const platform::DateTime monday(2026, 12, 28, 9, 0, 0, platform::DateTimeKind::Utc);
    struct Case {
        std::vector<DayOfWeek> days;
        platform::DateTime now;
        int32_t offsetDays;
    };
    // Today counts, so Tuesday on a Tuesday gives 0, whatever the hour. A day already past this
    // week is passed over for a later one, and if none is left it wraps: Monday seen from Tuesday
    // is 6 days on. List order matters: from Monday, Saturday stands before Wednesday in the list
    // and wins with 5, though Wednesday is only 2 days away.
    const std::vector<Case> cases = {
        {{DayOfWeek::Monday, DayOfWeek::Saturday}, tuesday, 4},
        {{DayOfWeek::Saturday, DayOfWeek::Wednesday}, monday, 5},
        {{DayOfWeek::Tuesday}, tuesday, 0},
        {{DayOfWeek::Monday}, tuesday, 6},
    };
    for (const auto& c : cases) {
        MapGroupData group;
        group.DayOfWeeks = c.days;
        const Period period = group.WeeklyPeriod(c.now);
        // Date() drops the time of day, so the period runs from midnight to midnight and lasts one
        // day.
        EXPECT_EQ(period.Start, c.now.Date().AddDays(c.offsetDays));
        EXPECT_EQ(period.End, c.now.Date().AddDays(c.offsetDays + 1));
    }
    MapGroupData always;
    always.Type = MapGroupType::Dungeon_1;
    EXPECT_EQ(always.TimeRewardKey(), "MapGroup_Dungeon_1");
    EXPECT_EQ(always.WeeklyPeriod(tuesday).Start, always.Period.Start) << "no weekdays: the period stays";
}

}  // namespace
