#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/core/entities/monster_entity.h"
#include "battle/core/scene/battle_event_log.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/wave_system.h"
#include "battle/core/systems/game_system.h"
#include "battle/core/waves/iwave_condition.h"
#include "battle/core/world/manual_system_group.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "battle/support/stage_fixture.h"
#include "support/golden_log.h"

namespace {

using QARVO::Play::HeadlessBattle;
using QARVO::Play::GSystem::ActorSystem;
using QARVO::Play::GSystem::WaveSystem;

// Removes every monster on the field, as deaths would.
void ClearField(HeadlessBattle& battle) {
    auto& actors = battle.World().GetSystem<ActorSystem>();
    std::vector<int32_t> serials;
    for (const auto& [serial, monster] : actors.AllMonsters()) serials.push_back(serial);
    for (int32_t serial : serials) actors.TryRemove(serial);
}

void RunPlaySeconds(HeadlessBattle& battle, double seconds) {
    const double end = battle.PlaySeconds() + seconds;
    while (battle.PlaySeconds() < end) battle.RunFrame();
}

std::string WaveLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (line.find("UpdateCharacterTopDamage") == std::string::npos) text += line + "\n";
    }
    return text;
}

int Spawns(const std::vector<std::string>& battleLog, const std::string& monsterId) {
    int count = 0;
    for (const std::string& line : battleLog) count += line.find("ActorSpawn " + monsterId + "#") != std::string::npos ? 1 : 0;
    return count;
}

class WaveChainTest : public StageTest {};

// Two monster waves: the first spawns two passes at two positions and names a pattern that does not
// exist; its field is cleared during the countdown, which is cut short. The second is a boss wave:
// warning, pause, the boss; once it is gone the countdown is cut short again, the waves end and the
// stage is cleared.
TEST_F(WaveChainTest, AStageOfTwoWavesPlaysItsEventsOnThePlayTimeClock) {
    AddMonster("m_a");
    AddMonster("m_boss", 3);
    AddPattern("pat_two", 2, 0.5f, 0.2f, {"Zero", "TwoQuarter"});
    AddPattern("pat_one", 1, 0, 0);
    AddWaves("wave_t", {{{"WaveType", "Normal"}, {"CountDown", 4},
                         {"BigWaveInfos", {{{"MonsterId", "m_a"}, {"WavePatternId", "pat_two"}}, {{"MonsterId", "m_a"}, {"WavePatternId", "pat_missing"}}}}},
                        {{"WaveType", "Boss"}, {"CountDown", 2}, {"BigWaveInfos", {{{"MonsterId", "m_boss"}, {"WavePatternId", "pat_one"}}}}}});
    Load();

    HeadlessBattle battle(Options());
    RunPlaySeconds(battle, 3);
    ClearField(battle);
    RunPlaySeconds(battle, 6);
    ClearField(battle);
    const QARVO::Play::HeadlessBattleOutcome outcome = battle.RunToEnd();

    ASSERT_TRUE(outcome.Ended);
    EXPECT_TRUE(outcome.Result->IsClear);
    EXPECT_EQ(CountLogs("no wave pattern pat_missing"), 1);
    const std::string log = WaveLines(outcome.Log);
    test_support::ExpectGoldenLog(log, std::filesystem::path(QARVO_TEST_DIR) / "golden" / "two_waves.log");
}

// The schedule's counting rules, each on a stage of one monster wave: how many monsters a pattern
// spawns and in which step (turn) of the fixed clock the first and the last one is asked for.
TEST_F(WaveChainTest, PatternsSpawnTheirPassesOnTheFixedClock) {
    struct Case {
        const char* name;
        int count;
        float interval;
        float delay;
        std::vector<std::string> positions;
        int monsters;
    };
    const std::vector<Case> cases{
        {"three passes of two", 3, 1, 0, {"Zero", "OneQuarter"}, 6},
        {"a pattern of no passes", 0, 1, 0, {"Zero"}, 0},
        {"one pass after a delay", 1, 0, 0.5f, {"ThreeQuarter"}, 1},
    };
    AddMonster("m_a");
    for (size_t i = 0; i < cases.size(); ++i) {
        AddPattern("pat_" + std::to_string(i), cases[i].count, cases[i].interval, cases[i].delay, cases[i].positions);
        AddWaves("wave_" + std::to_string(i), {{{"WaveType", "Normal"}, {"CountDown", 30},
                                                {"BigWaveInfos", {{{"MonsterId", "m_a"}, {"WavePatternId", "pat_" + std::to_string(i)}}}}}});
        AddStage({{"Id", "Stage_" + std::to_string(i)}, {"GroupType", "Chapter_1"}, {"WaveId", "wave_" + std::to_string(i)}});
    }
    Load();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        HeadlessBattle battle(Options("Stage_" + std::to_string(i)));
        RunPlaySeconds(battle, 6);
        const auto& actors = battle.World().GetSystem<ActorSystem>();
        EXPECT_EQ(static_cast<int>(actors.AllMonsters().Size()), cases[i].monsters);
        // The countdown runs once the big wave is finished: the next-big-wave step announced it.
        int nextBigWaves = 0;
        for (const std::string& line : battle.Log().Lines()) nextBigWaves += line.find("NextBigWave") != std::string::npos;
        EXPECT_EQ(nextBigWaves, 1);
    }
}

// An endless table plays its lists in loops without end; the loop count goes into the result.
TEST_F(WaveChainTest, AnEndlessStageCountsItsLoops) {
    AddMonster("m_a");
    AddPattern("pat_one", 1, 0, 0);
    nlohmann::ordered_json lists = nlohmann::ordered_json::array();
    for (int i = 0; i < 2; ++i) lists.push_back({{"BigWaveInfos", {{{"MonsterId", "m_a"}, {"WavePatternId", "pat_one"}}}}});
    AddWaves("wave_t", nlohmann::ordered_json::array(),
             {{"WaveInfoType", "Infinity"},
              {"HpRate", 1},
              {"InfinityInfo", {{"StartTrigger", "Start"}, {"BigWaveInfoLists", lists}, {"HpIncreaseRate", 0.5}, {"CountDown", 1},
                                {"IsIncreaseRateEachBigWave", false}}}});
    Load();

    HeadlessBattle battle(Options());
    const auto& waves = battle.World().GetSystem<WaveSystem>();
    std::vector<float> hpFactors;
    for (int loop = 0; loop < 4; ++loop) {
        RunPlaySeconds(battle, 0.5);
        hpFactors.push_back(waves.WaveCondition()->HpBalance());
        ClearField(battle);
        RunPlaySeconds(battle, 2.5);
    }
    // Lists started so far: each cleared field cuts the countdown short and starts the next loop.
    EXPECT_GE(waves.WaveLoopCount(), 4u);
    EXPECT_FALSE(waves.IsWaveEnd());
    EXPECT_EQ(hpFactors, (std::vector<float>{1, 1, 1.5f, 1.5f}));
    EXPECT_EQ(battle.World().GetSystem<QARVO::Play::GSystem::GameSystem>().BuildGameResult(false)->WaveLoopCount, waves.WaveLoopCount());
}

// A boss wave's countdown runs out with the boss alive: the boss, armed, strikes the party once
// after its wind-up and then rushes; it explodes on the first character it reaches, so the wave
// closes and the stage ends instead of waiting for good.
TEST_F(WaveChainTest, ABossLeftWhenItsCountdownRunsOutStrikesRushesAndTheStageEnds) {
    const nlohmann::ordered_json suicide{{"Suicide", {{"Elements", {{{"EffectId", "boom"}}}}}}};
    Add("MonsterInfo", {{"Id", "m_boss"}, {"Type", 3}, {"MaxHp", 1000000}, {"SuicideDamage", 1}, {"ActorEffectInfo", suicide},
                        {"MoveInfo", {{"MoveSpeed", 1}, {"EndRaceCount", 0}, {"CanPush", false}}}});
    AddPattern("pat_one", 1, 0, 0, {"TwoQuarter"});
    AddWaves("wave_t", {{{"WaveType", "Boss"}, {"CountDown", 1}, {"BigWaveInfos", {{{"MonsterId", "m_boss"}, {"WavePatternId", "pat_one"}}}}}});
    Load();

    HeadlessBattle battle(Options());
    const QARVO::Play::HeadlessBattleOutcome outcome = battle.RunToEnd();

    ASSERT_TRUE(outcome.Ended) << "the stage did not end within its play time";
    EXPECT_TRUE(outcome.Result->IsClear);
    EXPECT_EQ(battle.World().GetSystem<ActorSystem>().MonsterCount(), 0);
    EXPECT_EQ(battle.World().GetSystem<QARVO::Play::GSystem::AliveSystem>().GetMonsterDeadCount("m_boss"), 1);
}

// Beside a normal stage's waves the endless lists with the BossExist rule spawn only while a boss
// lives; stopping the waves freezes both chains.
TEST_F(WaveChainTest, EndlessListsBesideNormalWavesRunWhileABossLivesUntilTheWavesStop) {
    AddMonster("m_a");
    AddMonster("m_boss", 3);
    AddPattern("pat_one", 1, 0, 0);
    nlohmann::ordered_json lists{{{"BigWaveInfos", {{{"MonsterId", "m_a"}, {"WavePatternId", "pat_one"}}}}}};
    AddWaves("wave_t", {{{"WaveType", "Normal"}, {"CountDown", 100}, {"BigWaveInfos", {{{"MonsterId", "m_boss"}, {"WavePatternId", "pat_one"}}}}}},
             {{"InfinityInfo", {{"StartTrigger", "BossExist"}, {"BigWaveInfoLists", lists}, {"CountDown", 1}}}});
    Load();

    HeadlessBattle battle(Options());
    auto& actors = battle.World().GetSystem<ActorSystem>();
    auto minions = [&actors] { return actors.GetMonsterCount("m_a"); };
    RunPlaySeconds(battle, 0.9);
    EXPECT_EQ(minions(), 0) << "no boss yet";
    RunPlaySeconds(battle, 5);
    ASSERT_EQ(actors.AllBossMonsters().Size(), 1u);
    EXPECT_GE(minions(), 2);
    actors.TryRemove(actors.AllBossMonsters().begin()->first);
    const int32_t withoutBoss = minions();
    RunPlaySeconds(battle, 5);
    EXPECT_EQ(minions(), withoutBoss);

    auto& waves = battle.World().GetSystem<WaveSystem>();
    waves.StopWave();
    const int32_t monsters = actors.MonsterCount();
    RunPlaySeconds(battle, 110);
    EXPECT_EQ(actors.MonsterCount(), monsters);
    EXPECT_FALSE(waves.IsWaveEnd());
    EXPECT_EQ(waves.WaveCondition(), nullptr);
}

// A wave names a monster the design data lacks, twice over: every spawn of it is skipped, the missing record is
// reported once with its data set and id, and the stage plays on to its clear.
TEST_F(WaveChainTest, AMonsterTheDataLacksIsReportedOnceAndTheStagePlaysOn) {
    AddMonster("m_a");
    AddPattern("pat_two", 2, 0.5f, 0.2f, {"Zero", "TwoQuarter"});
    AddWaves("wave_t", {{{"WaveType", "Normal"}, {"CountDown", 4},
                         {"BigWaveInfos", {{{"MonsterId", "m_ghost"}, {"WavePatternId", "pat_two"}},
                                           {{"MonsterId", "m_a"}, {"WavePatternId", "pat_two"}}}}}});
    Load();

    HeadlessBattle battle(Options());
    RunPlaySeconds(battle, 3);
    ClearField(battle);
    const QARVO::Play::HeadlessBattleOutcome outcome = battle.RunToEnd();

    ASSERT_TRUE(outcome.Ended);
    EXPECT_TRUE(outcome.Result->IsClear);
    EXPECT_EQ(CountLogs("MonsterInfo, record m_ghost: no such record"), 1);
    EXPECT_EQ(Spawns(outcome.Log, "m_ghost"), 0);
    EXPECT_EQ(Spawns(outcome.Log, "m_a"), 4) << "two passes at two places";
}

}  // namespace
