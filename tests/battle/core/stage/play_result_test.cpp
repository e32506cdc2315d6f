/*
 * Feeds hits, kills and deaths straight into the result system of a running headless battle and
 * reads back the player statistics, the game result and the event log. The fixture puts one
 * ordinary monster and two bosses on a stage without waves, so what is counted comes from the
 * calls a test makes. Those calls build on each other within a test, as the totals and the
 * first-boss flag carry over from one to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/scene/battle_event_log.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/play_result_system.h"
#include "battle/core/systems/summon_system.h"
#include "battle/core/world/manual_system_group.h"
#include "battle/support/stage_fixture.h"
#include "data/static_data/money_model.h"
#include "services/ingame/game_result.h"

namespace {

using QARVO::Play::HeadlessBattle;
using QARVO::Play::GSystem::ActorSystem;
using QARVO::Play::GSystem::PlayResultSystem;
using QARVO::Play::GSystem::SummonSystem;

// Counts lines, not occurrences. The leading space skips the turn count that opens a log line and
// keeps the event from matching the tail of a longer word; text after the event name is ignored.
int Count(const HeadlessBattle& battle, const std::string& event) {
    int count = 0;
    for (const std::string& line : battle.Log().Lines()) count += line.find(" " + event) != std::string::npos ? 1 : 0;
    return count;
}

// Adds up the gold entries only; a reward without a money list counts as 0.
int64_t Gold(const QARVO::StaticData::RewardInfo& reward) {
    int64_t gold = 0;
    if (reward.Monies) {
        for (const MoneyModel& money : *reward.Monies) gold += money.Type == MoneyType::Gold ? money.Value : 0;
    }
    return gold;
}

// A stage without waves whose drops always give gold: 5 for every monster, 100 for the stage's boss.
class PlayResultTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        AddMonster("m_a");
        AddMonster("m_boss", 3);
        AddWaves("wave_t", nlohmann::ordered_json::array());
        AddExcel("MapDropInfo", {{{"Id", "Stage_T"},
                                  {"DropInfos", {{{"Count", 1}, {"MaxCount", 0}, {"Prob", 1}, {"MoneyCount", "Gold_5"}}}},
                                  {"BossDropInfos", {{{"Count", 1}, {"MaxCount", 0}, {"Prob", 1}, {"MoneyCount", "Gold_100"}}}}}});
        Load();
        battle = std::make_unique<HeadlessBattle>(Options());
        auto& summon = battle->World().GetSystem<SummonSystem>();
        // The order fixes the indices the tests use: monsters[0] is the ordinary m_a, monsters[1]
        // and monsters[2] are the bosses. Reserving before the first frame matters too, since a
        // stage whose waves are over is cleared once its field stays empty.
        for (const char* id : {"m_a", "m_boss", "m_boss"}) {
            summon.ReserveSpawnWave(id, TeamType::Monster, SpawnPosType::Zero, SummonReasonType::Wave, 1, 1, 1, 1, 1, false, -1);
        }
        // The reservations become monsters during this frame; the lists below would be empty
        // without it.
        battle->RunFrame();
        const auto& actors = battle->World().GetSystem<ActorSystem>();
        for (const auto& [serial, monster] : actors.AllMonsters()) monsters.push_back(monster);
        for (const auto& [serial, character] : actors.AllCharacters()) characters.push_back(character);
    }

    PlayResultSystem& Results() const { return battle->World().GetSystem<PlayResultSystem>(); }
    // The id must belong to a party character, because the entry found is dereferenced at once.
    const PlayerStatisticsInfo& Statistics(const std::string& id) const { return Results().PlayerResults().Find(id)->PlayerStatisticsInfo; }

    std::unique_ptr<HeadlessBattle> battle;
    std::vector<MonsterEntity*> monsters;
    std::vector<CharacterEntity*> characters;
};

TEST_F(PlayResultTest, DamageToABossCountsForTheCharacterAndTheRaidScore) {
    ASSERT_EQ(monsters.size(), 3u);
    ASSERT_EQ(characters.size(), 3u);
    // Each hit loses its fraction before it is added: 12.9 and 3.5 count as 12 + 3 = 15, whereas
    // truncating the sum 16.4 would give 16. Only the first hit is on a boss, hence a boss damage
    // of 12 and a single raid score event.
    Results().OnGiveDamage(characters[0], monsters[1], 12.9f);
    Results().OnGiveDamage(characters[0], monsters[0], 3.5f);
    // A monster hitting a boss counts nowhere.
    Results().OnGiveDamage(monsters[0], monsters[1], 50);
    Results().OnAddKillCount(characters[0], monsters[1]);
    Results().OnAddKillCount(characters[0], monsters[0]);

    EXPECT_EQ(Statistics("c_a").Damage, 15);
    EXPECT_EQ(Results().GameResult().BossDamage, 12u);
    EXPECT_EQ(Count(*battle, "UpdateRaidScore"), 1);
    EXPECT_EQ(Statistics("c_a").Kill, 2);
    EXPECT_EQ(Statistics("c_a").BossKill, 1);
    // Each booster use records the damage so far (not a running sum), from the second use on too.
    Results().OnUseBoosterDamage(*characters[0]);
    EXPECT_EQ(Statistics("c_a").UseBoosterDamage, 15);
    // Brings the total to 20. A running sum of the recorded values would show 15 + 20 = 35
    // instead.
    Results().OnGiveDamage(characters[0], monsters[0], 5.0f);
    Results().OnUseBoosterDamage(*characters[0]);
    EXPECT_EQ(Statistics("c_a").UseBoosterDamage, 20);
}

TEST_F(PlayResultTest, EveryTwentySecondsTheLivingTopDamageCharacterIsNamed) {
    auto topNames = [this] {
        std::vector<std::string> names;
        for (const std::string& line : battle->Log().Lines()) {
            const auto at = line.find("UpdateCharacterTopDamage");
            if (at != std::string::npos) names.push_back(line.substr(at + std::string("UpdateCharacterTopDamage").size()));
        }
        return names;
    };
    auto runSeconds = [this](double seconds) {
        // The end is measured in play time from the current moment, so the loop finishes only
        // while the play clock advances.
        const double end = battle->PlaySeconds() + seconds;
        while (battle->PlaySeconds() < end) battle->RunFrame();
    };
    // The extra half second keeps the later calls away from the 20 s marks. Nobody has dealt
    // damage at 20 s, so the name is empty; at 40 s c_c leads with 90; at 60 s c_c is dead and
    // c_b, with 40, is named.
    runSeconds(20.5);
    Results().OnGiveDamage(characters[1], monsters[0], 40);
    Results().OnGiveDamage(characters[2], monsters[0], 90);
    runSeconds(20);
    Results().OnCharacterDead("c_c");
    runSeconds(20);
    EXPECT_EQ(topNames(), (std::vector<std::string>{"", " c_c", " c_b"}));
}

TEST_F(PlayResultTest, TheFirstBossDropsTheBossListAndLaterBossesTheOrdinaryOne) {
    // With no stamina the stage's clear reward is not added, but the first boss still uses it up.
    Results().OnMonsterDead(*monsters[1]);
    EXPECT_TRUE(Results().GameResult().AlreadyGainClearReward);
    EXPECT_EQ(Gold(Results().GameResult().GainRewardInfo), 100);
    // A second boss now pays like the ordinary monster: 100 + 5 + 5 = 110. Letting m_a die first
    // would not show that only a boss uses up the boss list.
    Results().OnMonsterDead(*monsters[2]);
    Results().OnMonsterDead(*monsters[0]);
    EXPECT_EQ(Gold(Results().GameResult().GainRewardInfo), 110);
    EXPECT_EQ(Count(*battle, "UpdateIngameReward"), 3);
}

}  // namespace
