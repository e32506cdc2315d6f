/*
 * Checks that the data set check stays silent on sound records and names each broken one with its
 * container, id and rule. Records are added through the fixture, then Check() loads them, runs the
 * check and turns each fault into one line of text. Everything therefore has to be added before
 * Check() is called. The second test puts many faults into one data set and fixes their order as
 * well as their wording.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/support/battle_records_fixture.h"
#include "data/battle_records/actions/action_kinds.h"
#include "data/battle_records/checks/battle_data_set_check.h"
#include "data/battle_records/data_sets/data_set_containers.h"

namespace {

using Faults = std::vector<std::string>;

class BattleDataSetCheckTest : public BattleRecordsTest {
protected:
    Faults Check() {
        Faults faults;
        for (const auto& fault : BattleDataSetCheck::Run(Load())) faults.push_back(fault.Container + "/" + fault.Id + ": " + fault.Rule);
        return faults;
    }
};

TEST_F(BattleDataSetCheckTest, ASoundSetHasNoFaults) {
    Add("EffectInfo", {{"Id", "fx_a"}});
    StatusBuffInfo slow;
    slow.Id = "buff_slow";
    // The effect is added above; without that record this reference would itself be a fault.
    slow.EffectId = "fx_a";
    AddObject<BuffInfo>("BuffDataInfo", "buff_slow", "BuffJson", slow);
    EXPECT_EQ(Check(), Faults{});
}

TEST_F(BattleDataSetCheckTest, EachBrokenRecordIsNamedWithItsRule) {
    NormalActionContainerInfo skill;
    skill.Id = "skill_a";
    auto action = std::make_shared<BuffActionInfo>();
    action->BuffIds = {"buff_missing"};
    action->StartingEffectId = "fx_missing";
    skill.ActionInfo = action;
    AddObject<ActionContainerInfo>("ActionContainerDataInfo", "skill_a", "ActionContainerJson", skill);
    StatusBuffInfo misnamed;
    misnamed.Id = "buff_other";
    AddObject<BuffInfo>("BuffDataInfo", "buff_b", "BuffJson", misnamed);
    Add("BuffDataInfo", {{"Id", "buff_broken"}, {"BuffJson", "{"}});
    // Skill_a exists, so the reference is sound and only the list length is at fault. By rank 6
    // the skill has stepped up at ranks 1 and 4, which needs indexes 0 to 2, hence three entries.
    Add("CharacterInfo", {{"Id", "chara_a"}, {"RankSkills", {{{"Rank_ActionId", "skill_a"}}}}});
    Add("MapInfo", {{"Id", "map_a"}, {"SpawnPoses", {{{"x", 0}}}}, {"Tiles", {{{"x", 0}}, {{"x", 1}}}}});
    // The record exists, so wave_a may name it without a fault; only its own count of 0 is
    // reported.
    Add("WavePatternInfo", {{"Id", "pat_a"}, {"Count", 0}});
    Add("WaveInfo", {{"Id", "wave_a"}, {"MapDataId", "map_missing"},
                     {"MonsterWaveInfos", {{{"BigWaveInfos", {{{"MonsterId", "mon_missing"}, {"WavePatternId", "pat_a"}}}}}}}});
    Add("WaveInfo", {{"Id", "wave_endless"}, {"MapDataId", "map_a"}, {"WaveInfoType", "Infinity"}});
    const Faults faults = Check();
    const Faults expected = {
        "BuffDataInfo/buff_broken: the JSON text does not read: ",
        "CharacterInfo/chara_a: RankSkills holds 1 entries, fewer than the 3 the ranks up to 6 need",
        "MapInfo/map_a: SpawnPoses holds 1 positions, fewer than 4",
        "WaveInfo/wave_a: MapDataId names \"map_missing\", which has no record in MapInfo",
        "WaveInfo/wave_a: MonsterId names \"mon_missing\", which has no record in MonsterInfo",
        "WaveInfo/wave_endless: an endless stage needs a first wave list with a big wave",
        "WavePatternInfo/pat_a: Count is below 1",
        "BuffDataInfo/buff_b: the design object's Id \"buff_other\" differs from the record's",
        "ActionContainerDataInfo/skill_a: StartingEffectId names \"fx_missing\", which has no record in EffectInfo",
        "ActionContainerDataInfo/skill_a: BuffIds names \"buff_missing\", which has no record in BuffDataInfo",
    };
    // The sizes have to match before the loop indexes both lists, so a difference ends the test
    // here and prints the faults found.
    ASSERT_EQ(faults.size(), expected.size()) << ::testing::PrintToString(faults);
    // rfind from position 0 tests for a prefix. The JSON fault goes on with the reader's own
    // message, which the expected text leaves open.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(faults[i].rfind(expected[i], 0), 0u) << faults[i];
}

}  // namespace
