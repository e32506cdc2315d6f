/*
 * Checks how a strike turns into lost hit points: the damage formula, critical hits, super armour,
 * invincibility and damage from buffs. The tests set stats on three actors spawned by the fixture
 * and call the damage, attack and invincible systems directly, so the expected numbers follow from
 * the stats alone. MakeDamage is judged by the amount and attribute it returns, ProcessDamage and
 * OnAttackByBuff by the target's remaining hit points. Only the invincibility test moves the world
 * forward, one fixed update at a time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/systems/attack_system.h"
#include "battle/core/systems/damage_system.h"
#include "battle/core/systems/invincible_system.h"
#include "battle/support/combat_fixture.h"

namespace {

class DamageTest : public CombatWorldTest {
protected:
    void AddRecords() override {
        Add("MonsterInfo", {{"Id", "chief"}, {"MaxHp", 500}, {"Type", 3}, {"MoveInfo", {{"MoveSpeed", 0}}}});
    }
    void SetUp() override {
        // The base set-up has to come first, since the spawns below need the world it prepares.
        CombatWorldTest::SetUp();
        character = SpawnCharacter("duelist", SpawnPosType::Zero);
        monster = SpawnMonster("grunt", SpawnPosType::TwoQuarter, false);
        boss = SpawnMonster("chief", SpawnPosType::ThreeQuarter, false);
        // Fatal, because the tests dereference these actors without checking them again.
        ASSERT_NE(character, nullptr);
        ASSERT_NE(monster, nullptr);
        ASSERT_NE(boss, nullptr);
    }

    QARVO::Play::GSystem::DamageSystem& Damage() const { return *cache->DamageSystem(); }

    CharacterEntity* character = nullptr;
    MonsterEntity* monster = nullptr;
    MonsterEntity* boss = nullptr;
};

TEST_F(DamageTest, TheFormulaFollowsTheStrikersAndTheDefendersStats) {
    enum class Pair { MonsterOnCharacter, CharacterOnMonster, CharacterOnBoss };
    struct Case {
        const char* name;
        Pair pair;
        float attack;
        int32_t armor;
        float armorCrash;
        float bossRate;
        DamageType type;
        float origin;
        float expected;
    };
    // Skill damage 1.5 and ultimate damage 2 throughout; no critical hits.
    const std::vector<Case> cases{
        {"a monster's attack less the character's armour", Pair::MonsterOnCharacter, 10, 3, 1, 1, DamageType::Skill, 0, 7},
        {"armour above the attack leaves nothing", Pair::MonsterOnCharacter, 10, 12, 1, 1, DamageType::NormalAttack, 0, 0},
        {"a normal attack on an unarmoured monster", Pair::CharacterOnMonster, 10, 0, 1, 1, DamageType::NormalAttack, 0, 10},
        {"the whole armour counts at crash 1", Pair::CharacterOnMonster, 10, 7, 1, 1, DamageType::NormalAttack, 0, 3},
        {"crash 1.5 against armour 7 leaves 4", Pair::CharacterOnMonster, 10, 7, 1.5f, 1, DamageType::NormalAttack, 0, 6},
        {"crash 2 ignores all armour", Pair::CharacterOnMonster, 10, 7, 2, 1, DamageType::NormalAttack, 0, 10},
        {"no damage below 0", Pair::CharacterOnMonster, 5, 9, 1, 1, DamageType::NormalAttack, 0, 0},
        {"a skill scales by skill damage", Pair::CharacterOnMonster, 10, 0, 1, 1, DamageType::Skill, 0, 15},
        {"an ultimate by ultimate damage", Pair::CharacterOnMonster, 10, 0, 1, 1, DamageType::UltSkill, 0, 20},
        {"a given damage replaces the attack", Pair::CharacterOnMonster, 10, 0, 1, 1, DamageType::NormalAttack, 4, 4},
        {"a boss takes the boss rate before armour", Pair::CharacterOnBoss, 10, 2, 1, 1.2f, DamageType::NormalAttack, 0, 10},
    };
    // Armour crash cancels armour: against 7 points, crash 1 lets all count (10 - 7 = 3), crash
    // 1.5 halves them to 3.5, counted as 4 (10 - 4 = 6), and crash 2 leaves none. The boss row
    // shows the order of steps: 10 * 1.2 - 2 = 10, whereas taking armour off first would give 9.6.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The actors are shared by the whole table, so each case writes its stats anew. These four
        // go to the character even when the monster strikes: the first row is a Skill hit by the
        // monster and still expects 10 - 3 = 7, not scaled by 1.5.
        SetStat(*character, StatusType::SkillDamage, 1.5f);
        SetStat(*character, StatusType::UltSkillDamage, 2);
        SetStat(*character, StatusType::ArmorCrash, c.armorCrash);
        SetStat(*character, StatusType::BossDamageRate, c.bossRate);
        // The casts give both branches of the conditional one pointer type.
        ActorEntity* attacker = c.pair == Pair::MonsterOnCharacter ? static_cast<ActorEntity*>(monster) : character;
        ActorEntity* defender = c.pair == Pair::MonsterOnCharacter ? static_cast<ActorEntity*>(character)
                                : c.pair == Pair::CharacterOnBoss  ? static_cast<ActorEntity*>(boss)
                                                                   : monster;
        SetStat(*attacker, StatusType::AttackDamage, c.attack);
        SetStat(*defender, StatusType::Armor, static_cast<float>(c.armor));
        // An origin of 0 leaves the attacker's attack in force; the row with origin 4 expects 4
        // and not 10.
        const auto [damage, attribute] = Damage().MakeDamage(attacker, defender, c.type, c.origin);
        EXPECT_FLOAT_EQ(damage, c.expected);
        EXPECT_EQ(attribute, AttackAttribute::Normal);
    }
    // Without an attacker the result is zero damage with the normal attribute.
    EXPECT_EQ(Damage().MakeDamage(nullptr, monster, DamageType::NormalAttack, 0), std::make_pair(0.0f, AttackAttribute::Normal));
}

TEST_F(DamageTest, CriticalHitsComeFromTheWorldsFloatBoxOnlyWhenChanceAndRateAreAboveZero) {
    // A world of the same seed hands out the same box.
    auto twin = QARVO::Play::GSystem::Bootstrap().SetRandomSeed(7).Create();
    SetStat(*character, StatusType::AttackDamage, 10);
    SetStat(*monster, StatusType::Armor, 0);

    SetStat(*character, StatusType::CriticalProbability, 0);
    SetStat(*character, StatusType::CriticalDamageRate, 1);
    // Had any strike in these two loops taken a float from the box, the comparison with the twin
    // further down would start out of step.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Damage().MakeDamage(character, monster, DamageType::NormalAttack, 0).second, AttackAttribute::Normal);
    SetStat(*character, StatusType::CriticalProbability, 1);
    SetStat(*character, StatusType::CriticalDamageRate, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Damage().MakeDamage(character, monster, DamageType::NormalAttack, 0).second, AttackAttribute::Normal);

    // Nothing was drawn so far: every later strike meets the twin's box in order.
    SetStat(*character, StatusType::CriticalProbability, 0.5f);
    SetStat(*character, StatusType::CriticalDamageRate, 0.5f);
    int criticals = 0;
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        // One draw for each strike, critical when it lies below the probability. The twin must
        // draw exactly as often as the tested world.
        const bool critical = twin->NextBoxFloat() < 0.5f;
        const auto [damage, attribute] = Damage().MakeDamage(character, monster, DamageType::NormalAttack, 0);
        EXPECT_EQ(attribute, critical ? AttackAttribute::Normal | AttackAttribute::Critical : AttackAttribute::Normal);
        // A critical hit adds its rate to the full damage: 10 * (1 + 0.5) = 15.
        EXPECT_FLOAT_EQ(damage, critical ? 15 : 10);
        criticals += critical ? 1 : 0;
    }
    // The bounds make sure that both the critical and the normal outcome were really met among the
    // 40 strikes.
    EXPECT_GT(criticals, 0);
    EXPECT_LT(criticals, 40);
}

TEST_F(DamageTest, SuperArmourAbsorbsStrikesWithAnOwnerOnly) {
    auto& attacks = *cache->AttackSystem();
    SetStat(*character, StatusType::SuperArmorCrash, 1);
    AliveComponent& alive = Alive(*monster);
    alive.SuperArmor = 2;
    std::vector<float> hp;
    // The grunt starts with 30 hit points. With a crash of 1, the first two strikes each use up
    // one point of super armour and cost no hit points; the third finds none left and takes 5.
    for (int strike = 0; strike < 3; ++strike) {
        attacks.ProcessDamage(*monster, character, alive, AttackAttribute::Normal, DamageType::NormalAttack, 5);
        hp.push_back(alive.Hp);
    }
    EXPECT_EQ(hp, (std::vector<float>{30, 30, 25}));
    EXPECT_EQ(alive.SuperArmor, 0);

    // A blow without an owner (an area nobody made) goes through super armour.
    alive.SuperArmor = 3;
    // 25 - 5 = 20 hit points, with the three points of super armour untouched.
    attacks.ProcessDamage(*monster, nullptr, alive, AttackAttribute::Normal, DamageType::Undefined, 5);
    EXPECT_FLOAT_EQ(alive.Hp, 20);
    EXPECT_EQ(alive.SuperArmor, 3);
}

TEST_F(DamageTest, InvincibilityLastsFiftyTurnsASecondFromTheCurrentTurn) {
    auto& invincible = *cache->InvincibleSystem();
    auto& attacks = *cache->AttackSystem();
    // Shows that the monster can be struck beforehand, so the refusal below comes from the
    // invincibility.
    EXPECT_TRUE(attacks.TryAttack(character, *monster));
    invincible.StartForSeconds(*monster, 1.5f);
    // 1.5 s at 50 turns a second make 75 turns: after 74 the monster is still protected, and the
    // single update further down ends it.
    for (int turn = 0; turn < 74; ++turn) world->FixedUpdate(0, 1);
    EXPECT_FALSE(attacks.TryAttack(character, *monster));
    EXPECT_EQ(attacks.StrikeTarget(character, *monster), nullptr);
    world->FixedUpdate(0, 1);
    EXPECT_TRUE(attacks.TryAttack(character, *monster));
}

TEST_F(DamageTest, ABuffNeverDamagesItsOwnCasterAndFallsBackToTheCastersAttack) {
    auto& attacks = *cache->AttackSystem();
    SetStat(*character, StatusType::AttackDamage, 8);
    SetStat(*character, StatusType::Armor, 0);
    // The caster's own serial is the target here; its 100 hit points must stay whole.
    attacks.OnAttackByBuff(0, character, character->Serial(), AttackAttribute::Normal, 0);
    EXPECT_FLOAT_EQ(Alive(*character).Hp, 100);
    // A given damage of 0 falls back to the caster's attack of 8, so 30 becomes 22; the 3 given in
    // the next call is used as it is and leaves 19.
    attacks.OnAttackByBuff(0, character, monster->Serial(), AttackAttribute::Normal, 0);
    EXPECT_FLOAT_EQ(Alive(*monster).Hp, 22);
    attacks.OnAttackByBuff(0, character, monster->Serial(), AttackAttribute::Normal, 3);
    EXPECT_FLOAT_EQ(Alive(*monster).Hp, 19);
}

}  // namespace
