/*
 * Follows actors from a fatal blow to their removal and checks the kills counted on the way. A
 * blow takes hit points at once, but the death is processed in the next frame, and the actor stays
 * registered until its death has played for kDeathFrames. The tests step frames between these
 * stages, so the frame counts are part of what they check. A boss death also ends the normal
 * monsters and touches the engine time scale, which those tests reset at their end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/presentation/battle_presentation.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/attack_system.h"
#include "battle/core/systems/play_result_system.h"
#include "services/ingame/game_result.h"
#include "battle/support/combat_fixture.h"

namespace {

class LifeDeathTest : public CombatWorldTest {
protected:
    // The tests spawn the chief by this id, so the record has to be in place first. Its 500 hit
    // points are exactly what the boss test takes in one blow.
    void AddRecords() override { Add("MonsterInfo", {{"Id", "chief"}, {"MaxHp", 500}, {"Type", 3}, {"MoveInfo", {{"MoveSpeed", 0}}}}); }
    void SetUp() override {
        CombatWorldTest::SetUp();
        character = SpawnCharacter("duelist", SpawnPosType::Zero);
        ASSERT_NE(character, nullptr);
    }
    // Returns null when the spawn fails, so callers assert on the result before using it.
    MonsterEntity* Standing(const std::string& id) {
        MonsterEntity* monster = SpawnMonster(id, SpawnPosType::ThreeQuarter, false);
        if (monster != nullptr) SetStat(*monster, StatusType::MoveSpeed, 0);
        return monster;
    }
    // Hands the damage straight to the attack system with the character as striker, so no contact,
    // reach or attack period decides when a blow lands.
    void Strike(MonsterEntity& monster, float damage) {
        cache->AttackSystem()->ProcessDamage(monster, character, Alive(monster), AttackAttribute::Normal, DamageType::NormalAttack, damage);
    }

    CharacterEntity* character = nullptr;
};

TEST_F(LifeDeathTest, TwoFatalBlowsInOneFrameMakeOneDeathThatLeavesAfterItsPresentation) {
    MonsterEntity* monster = Standing("grunt");
    ASSERT_NE(monster, nullptr);
    CombatEventLog events;
    Strike(*monster, 30);
    // The first 30 already took all of the grunt's hit points. This blow meets a monster at zero
    // that is not yet marked dead, and it must not lead to a second death or a second count.
    Strike(*monster, 30);
    // Still registered and alive for the rest of the frame's contacts.
    EXPECT_FALSE(Alive(*monster).IsDead);
    EXPECT_TRUE(cache->ActorSystem()->Exist(monster->Serial()));
    Frames(1);
    EXPECT_TRUE(Alive(*monster).IsDead);
    EXPECT_EQ(events.Count("TryActorDead"), 1);
    EXPECT_TRUE(cache->ActorSystem()->Exist(monster->Serial()));
    // The frame above processed the death, so kDeathFrames more are just enough to reach the
    // removal.
    Frames(QARVO::Play::IBattlePresentation::kDeathFrames);
    EXPECT_EQ(events.Count("ActorDead"), 1);
    EXPECT_EQ(events.Count("ActorRemove"), 1);
    EXPECT_FALSE(cache->ActorSystem()->Exist(monster->Serial()));
    EXPECT_EQ(cache->AliveSystem()->GetMonsterDeadCount("grunt"), 1);
    EXPECT_EQ(cache->AliveSystem()->GetMonsterDeadCount(""), 1);
    EXPECT_EQ(cache->AliveSystem()->GetMonsterDeadCount("chief"), 0);
}

TEST_F(LifeDeathTest, AHealGivesAtMostTheMissingHitPointsAndNothingToTheDead) {
    MonsterEntity* monster = Standing("grunt");
    ASSERT_NE(monster, nullptr);
    Alive(*character).SetHp(70);
    cache->AliveSystem()->Heal(nullptr, *character, 100, HealReasonType::Skill);
    EXPECT_FLOAT_EQ(Alive(*character).Hp, 100);
    cache->AliveSystem()->OnAliveDead(*monster, nullptr, nullptr, FinishReasonType::ForceDone);
    // The death was forced without a blow, so the test does not assume how many hit points it
    // leaves; it notes them and checks that the heal changes nothing.
    const float hp = Alive(*monster).Hp;
    cache->AliveSystem()->Heal(nullptr, *monster, 10, HealReasonType::Skill);
    EXPECT_FLOAT_EQ(Alive(*monster).Hp, hp);
}

TEST_F(LifeDeathTest, ABossDeathEndsEveryNormalMonsterAndPlaysOutAFifthOfASecondLater) {
    MonsterEntity* first = Standing("grunt");
    MonsterEntity* second = Standing("grunt");
    MonsterEntity* boss = Standing("chief");
    ASSERT_TRUE(first != nullptr && second != nullptr && boss != nullptr);
    CombatEventLog events;
    Strike(*boss, 500);
    Frames(1);
    EXPECT_TRUE(Alive(*first).IsDead);
    EXPECT_TRUE(Alive(*second).IsDead);
    EXPECT_TRUE(Alive(*boss).IsDead);
    // The first line comes from the blow on the boss, the other two are the grunts' deaths. The
    // boss is already marked dead here, but its own TryActorDead follows only during the 120
    // frames below.
    ASSERT_EQ(events.lines.size(), 3u) << events.Text();
    EXPECT_NE(events.lines[1].find("TryActorDead grunt reason=ForceDone"), std::string::npos);
    EXPECT_NE(events.lines[2].find("TryActorDead grunt reason=ForceDone"), std::string::npos);
    Frames(120);
    EXPECT_EQ(events.Count("TryActorDead"), 3);
    EXPECT_NE(events.Text().find("TryActorDead chief reason=Attacked"), std::string::npos);
    EXPECT_EQ(cache->AliveSystem()->GetMonsterDeadCount(""), 3);
    // The time scale is reached through static calls and does not belong to the fixture, so a
    // value left by the boss death would carry over into the next test.
    PlayTimeInfo::ResetEngineTimeScale();
}

// The killing blow's area is gone before the death is booked (a boss's death waits a fifth of a
// second): the kill still counts for the area's owner.
TEST_F(LifeDeathTest, AKillCountsForTheOwnerOfAStrikerThatHasGoneBeforeTheDeath) {
    auto& results = world->GetSystem<QARVO::Play::GSystem::PlayResultSystem>();
    // The statistics are looked up by the character's Id further down and the entry is
    // dereferenced, so the character has to be entered before the first kill.
    results.OnAddCharacter(character->Id, 0, 1);
    struct Case {
        const char* Monster;
        int KillsSoFar;
        int BossKillsSoFar;
    };
    // The totals run on from one case to the next, so the order matters: the grunt makes Kill 1,
    // then the chief makes Kill 2 and BossKill 1. A boss counts in both.
    for (const Case& test : {Case{"grunt", 1, 0}, Case{"chief", 2, 1}}) {
        MonsterEntity* monster = Standing(test.Monster);
        AreaEntity* area = CreateArea(*character, {}, {9, 0});
        ASSERT_TRUE(monster != nullptr && area != nullptr) << test.Monster;
        cache->AttackSystem()->ProcessDamage(*monster, area, Alive(*monster), AttackAttribute::Normal, DamageType::Skill,
                                             Alive(*monster).MaxHp);
        cache->AreaSystem()->DestroyImmediate(area->Serial());
        Frames(60);
        EXPECT_EQ(cache->AliveSystem()->GetMonsterDeadCount(test.Monster), 1) << test.Monster;
        const PlayerStatisticsInfo& statistics = results.PlayerResults().Find(character->Id)->PlayerStatisticsInfo;
        EXPECT_EQ(statistics.Kill, test.KillsSoFar) << test.Monster;
        EXPECT_EQ(statistics.BossKill, test.BossKillsSoFar) << test.Monster;
    }
    PlayTimeInfo::ResetEngineTimeScale();
}

TEST_F(LifeDeathTest, AnAreaEndsWithItsLifeTime) {
    AreaEntity* area = CreateArea(*character, {}, {9, 0}, "flash");
    ASSERT_NE(area, nullptr);
    // The two checks place the end between frames 25 and 35, about 0.42 to 0.58 s, without tying
    // the test to one exact frame.
    Frames(25);
    EXPECT_FALSE(area->DestroyProcessed);
    Frames(10);
    EXPECT_TRUE(area->DestroyProcessed);
}

}  // namespace
