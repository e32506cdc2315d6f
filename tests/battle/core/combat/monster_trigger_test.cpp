/*
 * Plays out suicide runs and checks when they strike, whom, and how they end. StartSuicideAttack
 * stops the monster and switches its collider off for a wind-up. After that the bomber and the
 * raider rush and explode on contact, while the chiefs first strike from where they stand and then
 * rush as well. The tests tell these stages apart by the frames elapsed and by the character's hit
 * points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/components/move_component.h"
#include "battle/core/systems/invincible_system.h"
#include "battle/core/systems/monster_trigger_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/support/combat_fixture.h"
#include "platform/physics/collider_2d.h"

namespace {

using QARVO::Play::GSystem::MonsterTriggerSystem;

class MonsterTriggerTest : public CombatWorldTest {
protected:
    // Each monster has its own suicide damage, so the hit points left tell which run struck: from
    // 100, the bomber leaves 75, chief_a 60, chief_b 30 and the raider 70.
    void AddRecords() override {
        const nlohmann::ordered_json effect{{"Suicide", {{"Elements", {{{"EffectId", "boom"}}}}}}};
        Add("MonsterInfo", {{"Id", "bomber"}, {"MaxHp", 30}, {"MoveType", 0}, {"SuicideDamage", 25}, {"MoveInfo", {{"MoveSpeed", 2}, {"EndRaceCount", 9}}}});
        Add("MonsterInfo", {{"Id", "chief_a"}, {"MaxHp", 500}, {"Type", 3}, {"SuicideDamage", 40}, {"ActorEffectInfo", effect}});
        Add("MonsterInfo", {{"Id", "chief_b"}, {"MaxHp", 500}, {"Type", 3}, {"SuicideDamage", 70}, {"ActorEffectInfo", effect}});
        Add("MonsterInfo", {{"Id", "raider"}, {"MaxHp", 500}, {"Type", 4}, {"SuicideDamage", 30}, {"ActorEffectInfo", effect}});
    }
    void SetUp() override {
        CombatWorldTest::SetUp();
        character = SpawnCharacter("duelist", SpawnPosType::Zero);
        ASSERT_NE(character, nullptr);
        SetStat(*character, StatusType::MoveSpeed, 0);
        // Without armour the suicide damage comes off in full, which the expected hit points count
        // on.
        SetStat(*character, StatusType::Armor, 0);
    }
    MonsterTriggerSystem& Monsters() const { return *cache->MonsterTriggerSystem(); }
    MoveComponent& Move(const ActorEntity& actor) const { return *cache->MoveSystem()->GetComponent(actor); }

    CharacterEntity* character = nullptr;
};

// The bomber two tiles away walks towards the standing character; its run holds it for a second,
// then it rushes at speed 15 and explodes on the character, unless the character is invincible.
TEST_F(MonsterTriggerTest, ASuicideRunWindsUpRushesAndExplodesOnTheFirstCharacterItTouches) {
    struct Case {
        const char* name;
        bool invincible;
        float hp;
        bool bomberDead;
    };
    for (const Case& c : std::vector<Case>{{"an open character", false, 75, true}, {"an invincible character", true, 100, false}}) {
        SCOPED_TRACE(c.name);
        MonsterEntity* bomber = SpawnMonster("bomber", SpawnPosType::OneQuarter, true);
        ASSERT_NE(bomber, nullptr);
        // The first case leaves the character at 75, so each case starts again from 100.
        Alive(*character).SetHp(100);
        // A minute outlasts the 90 frames of the case, so the invincibility cannot run out before
        // the bomber arrives.
        if (c.invincible) cache->InvincibleSystem()->StartForSeconds(*character, 60);
        CombatEventLog events;
        Monsters().StartSuicideAttack(*bomber);
        // These three hold straight after the call, before any frame has run.
        EXPECT_TRUE(bomber->IsSuicide);
        EXPECT_TRUE(Move(*bomber).Stopped());
        EXPECT_FALSE(bomber->Collider->Enabled());
        // 50 frames are about 0.83 s, still inside the wind-up of one second. The next 40 bring
        // the time to 1.5 s, and half a second at speed 15 is far more than the two tiles to
        // cross.
        Frames(50);
        EXPECT_TRUE(Move(*bomber).Stopped());
        EXPECT_FLOAT_EQ(Alive(*character).Hp, 100);
        Frames(40);
        EXPECT_FLOAT_EQ(Alive(*character).Hp, c.hp);
        EXPECT_EQ(Alive(*bomber).IsDead, c.bomberDead);
        EXPECT_EQ(events.Count("TryActorDead"), c.bomberDead ? 1 : 0);
        if (c.bomberDead) {
            EXPECT_NE(events.Text().find("TryActorDead bomber reason=Suicide"), std::string::npos);
            EXPECT_EQ(cache->AliveSystem()->GetMonsterDeadCount("bomber"), 1);
        }
        // An invincible character leaves the bomber alive, so it is removed here and cannot touch
        // anybody in a later case.
        cache->ActorSystem()->TryRemove(bomber->Serial());
        Frames(1);
    }
}

TEST_F(MonsterTriggerTest, ABossStrikesForItsOwnRunAfterItsWindUpAndNotOnceGone) {
    MonsterEntity* first = SpawnMonster("chief_a", SpawnPosType::ThreeQuarter, false);
    // Two bosses stand ready and the one spawned second starts. Its 70 takes the character to 30;
    // had the damage come from the boss spawned first, 60 would be left.
    MonsterEntity* starter = SpawnMonster("chief_b", SpawnPosType::ThreeQuarter, false);
    ASSERT_TRUE(first != nullptr && starter != nullptr);
    Monsters().StartSuicideAttack(*starter);
    // The strike falls between frames 80 and 100, about 1.33 to 1.67 s after the start. The boss
    // survives it, unlike a monster that explodes on contact.
    Frames(80);
    EXPECT_FLOAT_EQ(Alive(*character).Hp, 100);
    Frames(20);
    EXPECT_FLOAT_EQ(Alive(*character).Hp, 30);
    EXPECT_FALSE(Alive(*starter).IsDead);
    // The starter rushes on from here; it leaves so that only the next run can strike.
    cache->ActorSystem()->TryRemove(starter->Serial());

    // A boss that leaves during its wind-up strikes nobody.
    Alive(*character).SetHp(100);
    Monsters().StartSuicideAttack(*first);
    Frames(30);
    cache->ActorSystem()->TryRemove(first->Serial());
    // With the 30 frames before the removal this makes 120, well past the 100 within which the
    // other boss had struck, so a strike still pending would show.
    Frames(90);
    EXPECT_FLOAT_EQ(Alive(*character).Hp, 100);
}

// After its own strike the boss rushes like any other run, so that it reaches a character, strikes
// every character once more and ends, rather than standing armed and untouchable for good.
TEST_F(MonsterTriggerTest, ABossRushesAfterItsStrikeAndEndsOnTheFirstCharacterItTouches) {
    MonsterEntity* chief = SpawnMonster("chief_a", SpawnPosType::ThreeQuarter, true);
    ASSERT_NE(chief, nullptr);
    CombatEventLog events;
    Monsters().StartSuicideAttack(*chief);
    // Stepping one frame at a time stops on the frame of the strike, so the checks below see the
    // boss just as its rush begins. The limit of 600 frames keeps a missing strike from looping
    // for ever.
    for (int frame = 0; frame < 600 && Alive(*character).Hp == 100; ++frame) Frames(1);
    ASSERT_FLOAT_EQ(Alive(*character).Hp, 60) << "the boss never struck";
    EXPECT_FALSE(Move(*chief).Stopped());
    EXPECT_TRUE(chief->Collider->Enabled());
    EXPECT_FLOAT_EQ(Stats(*chief).GetFloatStatus(StatusType::MoveSpeed)->BaseValue(), MonsterTriggerSystem::kRushMoveSpeed);
    for (int frame = 0; frame < 600 && events.Count("TryActorDead") == 0; ++frame) Frames(1);
    EXPECT_NE(events.Text().find("TryActorDead chief_a reason=Suicide"), std::string::npos) << events.Text();
    // Two strikes of 40 from the same boss: 100, then 60, then 20.
    EXPECT_FLOAT_EQ(Alive(*character).Hp, 20);
}

TEST_F(MonsterTriggerTest, ARaidMonsterWithASuicideEffectRushesLikeAnyOther) {
    MonsterEntity* raider = SpawnMonster("raider", SpawnPosType::ThreeQuarter, true);
    ASSERT_NE(raider, nullptr);
    CombatEventLog events;
    Monsters().StartSuicideAttack(*raider);
    // After 70 frames, about 1.17 s, the raider is already rushing, whereas a chief has not even
    // struck after 80.
    Frames(70);
    EXPECT_FALSE(Move(*raider).Stopped());
    EXPECT_TRUE(raider->Collider->Enabled());
    EXPECT_FLOAT_EQ(Stats(*raider).GetFloatStatus(StatusType::MoveSpeed)->BaseValue(), MonsterTriggerSystem::kRushMoveSpeed);
    Frames(40);
    EXPECT_NE(events.Text().find("TryActorDead raider reason=Suicide"), std::string::npos) << events.Text();
    // One strike of 30 leaves 70, so the raider explodes on contact without a strike beforehand.
    EXPECT_FLOAT_EQ(Alive(*character).Hp, 70);
}

}  // namespace
