/*
 * Runs two whole event scenarios and compares their combat logs with stored golden files.
 * AddRecords supplies the event records and the actors that name them; each test then spawns its
 * actors, attaches the logs, plays a fixed number of frames and checks a few counts before the
 * golden comparison. Frame counts and spawn positions shape the logged text, so changing them
 * changes what the golden files must hold.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "event_world_fixture.h"
#include "support/golden_log.h"

namespace {

// A splitter monster that leaves two shards where it falls, and a healer character that heals a tenth of
// its hit points on every third counted blow.
class EventGoldenTest : public EventWorldTest {
protected:
    void AddRecords() override {
        SummonActorEventActionInfo split;
        split.ActorId = "shard";
        split.Count = 2;
        split.Interval = 0.1f;
        split.EffectId = "fx_split";
        AddEvent("evt_split", DeathrattleEventTriggerInfo{}, split);
        const nlohmann::ordered_json move{{"MoveSpeed", 2}, {"EndRaceCount", 9}};
        Add("MonsterInfo", {{"Id", "splitter"}, {"MaxHp", 30}, {"MoveType", 0}, {"EventIds", {"evt_split"}}, {"MoveInfo", move}});
        Add("MonsterInfo", {{"Id", "shard"}, {"MaxHp", 10}, {"MoveType", 0}, {"MoveInfo", move}});
        // With 1000 hit points against a damage of 10, the post is meant to stay up as a target
        // for the whole run.
        Add("MonsterInfo", {{"Id", "post"}, {"MaxHp", 1000}, {"MoveType", 0}, {"MoveInfo", move}});

        AttackEventTriggerInfo third;
        third.AttackCount = 3;
        HealMySelfEventActionInfo heal;
        // A tenth of the healer's 100 hit points, so each heal is worth 10.
        heal.HealPerMaxHp = 0.1f;
        AddEvent("evt_third", third, heal);
        Add("CharacterInfo", {{"Id", "healer"},
                              {"Hp", 100},
                              {"Damage", 10},
                              {"AttackSpeed", 2},
                              {"RankEvents", {{{"EventIds", {"evt_third"}}}}},
                              {"MoveInfo", {{"MoveSpeed", 3}, {"EndRaceCount", 9}}}});
    }
};

TEST_F(EventGoldenTest, ASplitterLeavesTwoShardsWhenItDies) {
    CharacterEntity* character = SpawnCharacter("duelist", SpawnPosType::Zero);
    MonsterEntity* splitter = SpawnMonster("splitter", SpawnPosType::OneQuarter, false);
    ASSERT_TRUE(character && splitter);
    EXPECT_EQ(Events(*splitter).Datas().Size(), 1u);
    CombatEventLog log;
    SpawnAndHealLog spawns(log);
    Frames(170);
    const std::string text = log.Text();
    EXPECT_EQ(log.Count("TryActorDead"), 1) << text;
    size_t shards = 0;
    // Counted among the world's monsters, not from the log, so the shards must really exist at the
    // end.
    for (const auto& [serial, monster] : cache->ActorSystem()->AllMonsters()) shards += monster->Id == "shard" ? 1 : 0;
    EXPECT_EQ(shards, 2u) << text;
    test_support::ExpectGoldenLog(text, std::filesystem::path(QARVO_TEST_DIR) / "golden" / "split_on_death.txt");
}

TEST_F(EventGoldenTest, TheHealerHealsOnEveryThirdCountedBlow) {
    CharacterEntity* healer = SpawnCharacter("healer", SpawnPosType::Zero);
    MonsterEntity* post = SpawnMonster("post", SpawnPosType::OneQuarter, false);
    ASSERT_TRUE(healer && post);
    ASSERT_EQ(Events(*healer).Datas().Size(), 1u);
    // Starting at 50 leaves room for five heals of 10 below the maximum of 100.
    cache->AliveSystem()->SetHp(*healer, Alive(*healer), 50);
    CombatEventLog log;
    SpawnAndHealLog heals(log);
    Frames(240);
    const std::string text = log.Text();
    const int blows = log.Count("GotDamage");
    // Six blows mean at least two heals, which shows that the count goes on after the first one;
    // with 7 blows the whole-number division still expects 2.
    ASSERT_GE(blows, 6) << text;
    EXPECT_EQ(log.Count("ActorHeal"), blows / 3) << text;
    EXPECT_EQ(Alive(*healer).Hp, 50 + 10 * (blows / 3));
    test_support::ExpectGoldenLog(text, std::filesystem::path(QARVO_TEST_DIR) / "golden" / "heal_every_third_hit.txt");
}

}  // namespace
