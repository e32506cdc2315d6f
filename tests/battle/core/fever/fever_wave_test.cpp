#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/core/play_time/play_time_info.h"
#include "battle/core/scene/headless_battle_run.h"
#include "battle/core/systems/fever_system.h"
#include "battle/core/systems/wave_system.h"
#include "battle/core/waves/wave_condition.h"
#include "battle/core/world/manual_system_group.h"
#include "battle/support/stage_fixture.h"
#include "player/db/progress.h"

namespace {

using QARVO::Play::HeadlessBattle;
using QARVO::Play::GSystem::FeverSystem;
using QARVO::Play::GSystem::WaveSystem;

void PlayFor(HeadlessBattle& battle, double seconds) {
    const double end = battle.PlaySeconds() + seconds;
    while (battle.PlaySeconds() < end) battle.RunFrame();
}

// A stage of one long normal wave, a stored gauge of 80 so that one booster starts fever time, and
// the fever chest among the monsters.
class FeverWaveTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        PlayTimeInfo::TimeScale = 1;
        PlayTimeInfo::PrevTimeScale = 1;
        MyInfo::Progresses().Set("Fever_Gauge", std::make_shared<QARVO::Model::DB::Progress>("Fever_Gauge", 80));
        AddMonster("m_a");
        AddMonster("CH_Chest_Fever");
        AddPattern("pat_one", 1, 0, 0);
        AddWaves("wave_t", {{{"WaveType", "Normal"}, {"CountDown", 30}, {"BigWaveInfos", {{{"MonsterId", "m_a"}, {"WavePatternId", "pat_one"}}}}}});
        Load();
    }
    void TearDown() override {
        MyInfo::Progresses().Remove("Fever_Gauge");
        PlayTimeInfo::TimeScale = 1;
        PlayTimeInfo::PrevTimeScale = 1;
        StageTest::TearDown();
    }

    static int FeverChests(HeadlessBattle& battle) {
        int count = 0;
        for (const auto& [serial, monster] : battle.World().GetSystem<QARVO::Play::GSystem::ActorSystem>().AllMonsters()) {
            count += monster->Id == "CH_Chest_Fever" ? 1 : 0;
        }
        return count;
    }
};

// Fever time gives the wave countdown 10 s more and, while more than 4.5 s of it are left, brings
// fever chests; it ends on the stage's own speed.
TEST_F(FeverWaveTest, FeverTimeLengthensTheCountdownAndBringsChests) {
    HeadlessBattle battle(Options());
    PlayFor(battle, 3);
    auto* condition = dynamic_cast<QARVO::Play::Wave::WaveCondition*>(battle.World().GetSystem<WaveSystem>().WaveCondition());
    ASSERT_NE(condition, nullptr);
    ASSERT_NE(condition->MonsterWave, nullptr);
    ASSERT_EQ(FeverChests(battle), 0);
    const float before = condition->RemainTime();
    QARVO::Play::Fever::IFeverPort& port = battle.World().GetSystem<FeverSystem>();
    port.OnFeverBoosterClick();
    ASSERT_TRUE(port.IsFeverTimeActive());
    EXPECT_FLOAT_EQ(condition->RemainTime(), before + FeverSystem::kWaveCountDownExtension);

    PlayFor(battle, 4);  // of play time, which runs at double speed
    const int chests = FeverChests(battle);
    EXPECT_GT(chests, 0);
    PlayFor(battle, 6.5);
    EXPECT_FALSE(port.IsFeverTimeActive());
    EXPECT_EQ(PlayTimeInfo::TimeScale, 1);
    const int afterFever = FeverChests(battle);
    PlayFor(battle, 2);
    EXPECT_LE(FeverChests(battle), afterFever);
}

}  // namespace
