/*
 * Puts areas and projectiles to targets that stand still and reads the outcome from hit points,
 * the DestroyProcessed flag and an event counter. The fixture supplies one motionless character,
 * so what changes in a test comes from the rule under test. Areas find their targets by themselves
 * while frames run. Projectiles get their contacts one at a time through OnContactBegin, with play
 * time stopped. A drop of 10 hit points stands for one strike.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/systems/projectile_trigger_system.h"
#include "battle/core/systems/trigger_system.h"
#include "battle/support/combat_fixture.h"
#include "foundation/event_disp/params/battle_effect_params.h"

namespace {

namespace Property = QARVO::Play::Action::Property;

// Counts the heals and projectile pierces the battle announces.
class HitEventCount : public QARVO::EventDisp::EventSubscriber {
public:
    // Registering in the constructor body means the members are already initialised and the
    // virtual Handlers() already resolves to this class. The counter hears only what happens while
    // it lives, so it is declared before the action it measures.
    HitEventCount() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    // The dispatcher is reached through Instance() and outlives this local object, so the
    // subscription has to end here; otherwise later events would go to a destroyed counter.
    ~HitEventCount() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }
    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        using QARVO::EventDisp::EventDpType;
        // Built on the first call and shared by all counters, which works because the list names
        // member functions and not one particular object.
        static const QARVO::EventDisp::EventHandlerList handlers = QARVO::EventDisp::EventHandlerList()
                                                                       .On(EventDpType::ActorHeal, &HitEventCount::OnHeal)
                                                                       .On(EventDpType::ProjectilePierce, &HitEventCount::OnPierce);
        return handlers;
    }
    void OnHeal(const std::shared_ptr<QARVO::EventDisp::OnHealParam>& param) { healed.push_back(param->Amount); }
    void OnPierce(const std::shared_ptr<QARVO::EventDisp::ProjectilePierceParam>&) { ++pierces; }

    std::vector<float> healed;
    int pierces = 0;
};

class HitRulesTest : public CombatWorldTest {
protected:
    void SetUp() override {
        CombatWorldTest::SetUp();
        character = SpawnCharacter("duelist", SpawnPosType::Zero);
        ASSERT_NE(character, nullptr);
        // A walking character would catch up with the monsters and add its own blows to the hit
        // points being measured.
        SetStat(*character, StatusType::MoveSpeed, 0);
    }
    // Standing monsters of 100 hit points together on tile 5.
    std::vector<MonsterEntity*> StandingMonsters(int count) {
        std::vector<MonsterEntity*> monsters;
        for (int i = 0; i < count; ++i) {
            MonsterEntity* monster = SpawnMonster("grunt", SpawnPosType::TwoQuarter, false);
            // A failed spawn ends the loop, so null does not enter the list; the count check below
            // then marks the test as failed but still returns the shorter list.
            if (monster == nullptr) break;
            SetStat(*monster, StatusType::MoveSpeed, 0);
            SetStat(*monster, StatusType::MaxHp, 100);
            monsters.push_back(monster);
        }
        EXPECT_EQ(monsters.size(), static_cast<size_t>(count));
        return monsters;
    }
    CharacterEntity* character = nullptr;
};

// The character's area (attack 10) lies over two standing monsters for 1.5 s of play time.
TEST_F(HitRulesTest, AnAreaActsOnceInAllOncePerActorOrAgainAfterItsCoolTime) {
    struct Case {
        const char* name;
        AreaTriggerRuleType rule;
        float coolTime;
        std::vector<float> hp;
        bool destroyed;
    };
    // At 60 frames a second, 90 frames are 1.5 s. With a cool time of 0.5 s the area strikes at
    // about 0, 0.5 and 1.0 s, which leaves 100 - 3 * 10 = 70. Once spends its single action on the
    // first monster, hence 90 beside 100.
    const std::vector<Case> cases{
        {"once in all, then the area ends", AreaTriggerRuleType::Once, 0, {90, 100}, true},
        {"once per actor", AreaTriggerRuleType::OncePerEntity, 0, {90, 90}, false},
        {"again after each half second", AreaTriggerRuleType::PerCoolTime, 0.5f, {70, 70}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<MonsterEntity*> monsters = StandingMonsters(2);
        Property::AreaTemplate areaTemplate;
        areaTemplate.TriggerRule = c.rule;
        areaTemplate.TriggerCoolTime = c.coolTime;
        AreaEntity* area = CreateArea(*character, areaTemplate, {5, 0});
        ASSERT_NE(area, nullptr);
        // The flag is sampled after 3 of the 90 frames, so it tells whether the first contacts
        // ended the area and not whether something later did. The other 87 frames give the cool
        // time room to repeat and the other two rules room to strike too often.
        const bool destroyed = [&] {
            Frames(3);
            const bool early = area->DestroyProcessed;
            Frames(87);
            return early;
        }();
        std::vector<float> hp;
        for (MonsterEntity* monster : monsters) hp.push_back(Alive(*monster).Hp);
        EXPECT_EQ(hp, c.hp);
        EXPECT_EQ(destroyed, c.destroyed);
        // The next case uses the same tile, so this case's area and monsters have to go first; an
        // area left behind would strike the new monsters too.
        cache->AreaSystem()->OnDestroyTiming(*area);
        for (MonsterEntity* monster : monsters) cache->ActorSystem()->TryRemove(monster->Serial());
        Frames(1);
    }
}

TEST_F(HitRulesTest, AHealingAreaHealsItsSideByAShareOfTheMaximumUpToTheMissingHitPoints) {
    HitEventCount events;
    Alive(*character).SetHp(95);
    Property::AreaTemplate areaTemplate;
    areaTemplate.TriggerActionType = AreaTriggerActionType::Heal;
    areaTemplate.TriggerIgnoreType = AreaTriggerIgnoreType::Undefined;
    // An eighth of the maximum 100 is 12.5, but at 95 only 5 are missing, so 5 is what is given
    // and announced. The single entry in the list also shows that nothing is announced once the
    // character is full.
    areaTemplate.HealValue = 0.125f;
    ASSERT_NE(CreateArea(*character, areaTemplate, {0, 0}), nullptr);
    Frames(30);
    EXPECT_EQ(events.healed, (std::vector<float>{5}));
    EXPECT_FLOAT_EQ(Alive(*character).Hp, 100);
}

TEST_F(HitRulesTest, AProjectileStrikesUpToItsHitCountOrPiercesEverything) {
    struct Case {
        const char* name;
        int32_t hitCount;
        std::vector<float> hp;
        int pierces;
        bool destroyed;
    };
    const std::vector<Case> cases{
        {"three hits, ending on the third", 3, {90, 90, 90, 100, 100}, 0, true},
        {"a hit count of 0 passes through all", 0, {90, 90, 90, 90, 90}, 5, false},
    };
    // The projectile is put to the monsters one by one, as its contacts would begin.
    PlayTimeInfo::Stop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new counter for each case starts the pierces at zero again.
        HitEventCount events;
        const std::vector<MonsterEntity*> monsters = StandingMonsters(5);
        Property::ProjectileTemplate projectileTemplate;
        projectileTemplate.ProjectileId = "shot";
        projectileTemplate.HitCount = c.hitCount;
        ProjectileEntity* projectile = CreateProjectile(*character, projectileTemplate);
        ASSERT_NE(projectile, nullptr);
        // All five contacts are delivered even when the third ends the projectile. The last two
        // then show that a projectile already marked DestroyProcessed does no more damage: with a
        // hit count of 3 the monsters read 90, 90, 90, 100, 100.
        for (MonsterEntity* monster : monsters) cache->TriggerSystem()->OnContactBegin(projectile, monster);
        std::vector<float> hp;
        for (MonsterEntity* monster : monsters) hp.push_back(Alive(*monster).Hp);
        EXPECT_EQ(hp, c.hp);
        EXPECT_EQ(events.pierces, c.pierces);
        EXPECT_EQ(projectile->DestroyProcessed, c.destroyed);
        for (MonsterEntity* monster : monsters) cache->ActorSystem()->TryRemove(monster->Serial());
    }
}

TEST_F(HitRulesTest, AMonstersProjectileThatEndsOnCharactersEndsOnTheFirstCharacterItStrikes) {
    PlayTimeInfo::Stop();
    MonsterEntity* shooter = StandingMonsters(1).front();
    SetStat(*shooter, StatusType::AttackDamage, 12);
    SetStat(*character, StatusType::Armor, 2);
    Property::ProjectileTemplate projectileTemplate;
    projectileTemplate.ProjectileId = "shot";
    projectileTemplate.ImmediateDestroyType = CollisionAttribute::Character;
    ProjectileEntity* projectile = CreateProjectile(*shooter, projectileTemplate);
    ASSERT_NE(projectile, nullptr);
    // The shooter's own contact comes first, to show that touching a monster does not end a
    // projectile whose ImmediateDestroyType is Character.
    cache->TriggerSystem()->OnContactBegin(projectile, shooter);
    EXPECT_FALSE(projectile->DestroyProcessed);
    cache->TriggerSystem()->OnContactBegin(projectile, character);
    EXPECT_TRUE(projectile->DestroyProcessed);
    // Attack 12 less armour 2 makes 10, so 100 falls to 90.
    EXPECT_FLOAT_EQ(Alive(*character).Hp, 90);
}

}  // namespace
