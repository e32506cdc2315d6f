/*
 * Runs the alive component inside a bootstrapped world and checks that it follows the actor's
 * stats. An actor joins through an archetype, which adds its components, and the tests then change
 * either the stat or the alive component directly. A stat change reaches the alive component at
 * once, without a world update, and moves hit points or super armour according to the actor's
 * kind. A witness on the shared event dispatcher records which maximum changes are announced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/entities/entity_component_lists.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/support/test_actor.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using QARVO::EventDisp::EventDispatcher;
using QARVO::EventDisp::EventDpType;
using QARVO::Play::GSystem::ArcheType;
using QARVO::Play::GSystem::Bootstrap;
using QARVO::Play::GSystem::ManagerCacheSystem;

// Takes down the characters whose maximum hit points changed.
class MaxHpWitness : public QARVO::EventDisp::EventSubscriber {
public:
    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        // The list is built on the first call and kept. It names a member function, not an object,
        // so one list serves every witness.
        static const auto handlers = QARVO::EventDisp::EventHandlerList().On(EventDpType::CharacterChangeMaxHp, &MaxHpWitness::Heard);
        return handlers;
    }
    std::vector<CharacterEntity*> characters;

private:
    // The cast is unchecked and relies on this handler being registered for CharacterChangeMaxHp
    // alone.
    void Heard(const std::shared_ptr<QARVO::EventDisp::EventParamType>& param) {
        characters.push_back(static_cast<QARVO::EventDisp::CharacterChangeMaxHp&>(*param).Character);
    }
};

class AliveInWorld : public ::testing::Test {
protected:
    void SetUp() override { EventDispatcher::Instance().Register(witness); }
    // The dispatcher outlives the fixture, so the witness has to be taken off before it is
    // destroyed with it.
    void TearDown() override { EventDispatcher::Instance().Unregister(witness); }

    // Joins the actor to the world with the monsters' component list, whatever its kind: the alive
    // rules ask only for its kind.
    AliveComponent& Join(TestActor& actor) {
        // The actor needs its serial before components are added, and each one gets a new number
        // so that two actors in a test don't collide.
        actor.Set({nextSerial++, "test_actor", 0, 1});
        // The archetype is kept so that a test can later take the components off again through the
        // last entry.
        archetypes.push_back(std::make_unique<ArcheType>(EntityComponentLists::CreateArcheType(cache(), EntityComponentLists::Monster())));
        archetypes.back()->AddComponents(actor);
        return *cache().AliveSystem()->GetComponent(actor);
    }
    // Works only for an actor that has joined and was built with this stat; both lookups are
    // dereferenced without a check.
    Status& Stat(TestActor& actor, StatusType type) { return *cache().StatusSystem()->GetComponent(actor)->GetStatus(type); }
    ManagerCacheSystem& cache() { return world->GetSystem<ManagerCacheSystem>(); }

    // Members are destroyed from the bottom up: the archetypes go before the world whose cache
    // they were made from, and the loop goes last.
    platform::GameLoop loop;
    std::unique_ptr<QARVO::Play::GSystem::ManualSystemGroup> world = Bootstrap().Create();
    std::vector<std::unique_ptr<ArcheType>> archetypes;
    MaxHpWitness witness;
    int32_t nextSerial = 1;
};

TEST_F(AliveInWorld, AnActorStartsAtTheMaximumOfItsMaxHpStatWithItsModifiers) {
    TestActor monster(ActorType::Monster, {{StatusType::MaxHp, 100}, {StatusType::SuperArmor, 10}});
    AliveComponent& alive = Join(monster);
    EXPECT_EQ(alive.Hp, 100);
    EXPECT_EQ(alive.MaxHp, 100);
    EXPECT_EQ(alive.PrevHp, 100);
    EXPECT_EQ(alive.SuperArmor, 10);
    EXPECT_EQ(alive.MaxSuperArmor, 10);
    EXPECT_FALSE(alive.IsDead);
    EXPECT_TRUE(alive.IsMaxHp());
    EXPECT_EQ(alive.Context().Entity, &monster);
}

struct MaxHpCase {
    const char* description;
    float hp;
    float newMax;
    float expectedHp;
};

class MaxHpChange : public AliveInWorld, public ::testing::WithParamInterface<MaxHpCase> {};

// The maximum starts at 100.
TEST_P(MaxHpChange, MovesHitPointsByTheSameAmountButNeverBelowOne) {
    const auto& c = GetParam();
    TestActor monster(ActorType::Monster, {{StatusType::MaxHp, 100}});
    AliveComponent& alive = Join(monster);
    alive.SetHp(c.hp);
    // No update follows, so the checks hold only because the stat tells the alive component during
    // this call.
    Stat(monster, StatusType::MaxHp).SetBaseValue(c.newMax);
    EXPECT_FLOAT_EQ(alive.Hp, c.expectedHp);
    EXPECT_FLOAT_EQ(alive.MaxHp, c.newMax);
}

// The change of the maximum is added to the hit points: 30 + 50 = 80, 90 - 50 = 40 and 100 - 50 =
// 50. For 10 - 80 = -70 the floor of one applies, so a falling maximum alone doesn't kill.
INSTANTIATE_TEST_SUITE_P(Cases, MaxHpChange,
                         ::testing::Values(MaxHpCase{"RiseHeals", 30, 150, 80}, MaxHpCase{"FallNeverKills", 10, 20, 1},
                                           MaxHpCase{"FallTakesTheSameAmount", 90, 50, 40}, MaxHpCase{"FallFromFullStaysFull", 100, 50, 50}),
                         [](const auto& info) { return std::string(info.param.description); });

TEST_F(AliveInWorld, OnlyACharactersMaximumChangeIsAnnounced) {
    TestActor character(ActorType::Character, {{StatusType::MaxHp, 100}});
    TestActor monster(ActorType::Monster, {{StatusType::MaxHp, 100}});
    Join(character);
    Join(monster);
    Stat(monster, StatusType::MaxHp).AddProcedure({StatusType::MaxHp, StatusModifyType::Multiply, 2});
    // Also shows that joining announces nothing, not even for the character, although its hit
    // points were set up from the stat.
    EXPECT_TRUE(witness.characters.empty());
    Stat(character, StatusType::MaxHp).AddProcedure({StatusType::MaxHp, StatusModifyType::Multiply, 2});
    EXPECT_EQ(witness.characters, std::vector<CharacterEntity*>{character.AsCharacterEntity()});
}

TEST_F(AliveInWorld, AMonstersSuperArmourFollowsARiseOfItsStatAndShowsTheGain) {
    platform::SceneObject& object = platform::SceneObject::Create("monster");
    TestActorController& controller = object.AddComponent<TestActorController>();
    TestActor monster(ActorType::Monster, {{StatusType::MaxHp, 100}, {StatusType::SuperArmor, 10}});
    // Set before joining, so the health bar that records the heals can be reached when the stat
    // rises.
    monster.controller = &controller;
    AliveComponent& alive = Join(monster);
    // The argument is damage and not a new value: 10 - 6 leaves 4.
    alive.SetSuperArmor(6);
    Stat(monster, StatusType::SuperArmor).SetBaseValue(15);
    // The stat rose by 5, and that gain goes onto the remaining 4. The bar is told the gain of 5
    // and the new ratio, 9 / 15 = 0.6.
    EXPECT_EQ(alive.SuperArmor, 9);
    EXPECT_EQ(alive.MaxSuperArmor, 15);
    ASSERT_EQ(controller.hpBar.heals.size(), 1u);
    EXPECT_EQ(controller.hpBar.heals[0].amount, 5);
    EXPECT_FLOAT_EQ(controller.hpBar.heals[0].ratio, 0.6f);
    EXPECT_EQ(controller.hpBar.heals[0].type, DamageFontType::SuperArmorHeal);
    // A fall is ignored: the current value and the maximum stay at 9 and 15, and the bar hears of
    // no second heal.
    Stat(monster, StatusType::SuperArmor).SetBaseValue(10);
    EXPECT_EQ(alive.SuperArmor, 9);
    EXPECT_EQ(alive.MaxSuperArmor, 15);
    EXPECT_EQ(controller.hpBar.heals.size(), 1u);
}

TEST_F(AliveInWorld, ACharacterDoesNotFollowASuperArmourStat) {
    TestActor character(ActorType::Character, {{StatusType::MaxHp, 100}, {StatusType::SuperArmor, 10}});
    AliveComponent& alive = Join(character);
    Stat(character, StatusType::SuperArmor).SetBaseValue(20);
    // The character was given a stat of 10 but starts at zero, and the later rise to 20 changes
    // nothing either.
    EXPECT_EQ(alive.SuperArmor, 0);
    EXPECT_EQ(alive.MaxSuperArmor, 0);
}

struct SetHpCase {
    float hp;
    float expected;
};

class SetHp : public AliveInWorld, public ::testing::WithParamInterface<SetHpCase> {};

TEST_P(SetHp, StaysWithinZeroAndTheMaximumAndKeepsThePreviousValue) {
    TestActor monster(ActorType::Monster, {{StatusType::MaxHp, 100}});
    AliveComponent& alive = Join(monster);
    // A known middle value first, so that the previous value of 70 can't be mistaken for the
    // starting 100.
    alive.SetHp(70);
    alive.SetHp(GetParam().hp);
    EXPECT_FLOAT_EQ(alive.Hp, GetParam().expected);
    EXPECT_FLOAT_EQ(alive.PrevHp, 70);
    // The ratio comes from the clamped value, so a request for 250 gives 1 and one for -5 gives 0.
    EXPECT_FLOAT_EQ(alive.HpRatio(), GetParam().expected / 100);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetHp, ::testing::Values(SetHpCase{-5, 0}, SetHpCase{250, 100}, SetHpCase{42.5f, 42.5f}));

TEST_F(AliveInWorld, SuperArmourDamageIsTruncatedAndMayGoBelowZero) {
    TestActor monster(ActorType::Monster, {{StatusType::MaxHp, 100}, {StatusType::SuperArmor, 10}});
    AliveComponent& alive = Join(monster);
    alive.SetSuperArmor(2.9f);
    // The damage of 2.9 loses its fraction before it is taken off: 10 - 2 = 8. Truncating the
    // result 7.1 would give 7.
    EXPECT_EQ(alive.SuperArmor, 8);
    alive.SetSuperArmor(20);
    EXPECT_EQ(alive.SuperArmor, -12);
    // The blow doesn't fit an int32_t, and even the largest one taken from -12 would overflow, so
    // both the conversion and the subtraction need a limit.
    alive.SetSuperArmor(1e30f);
    EXPECT_EQ(alive.SuperArmor, std::numeric_limits<int32_t>::min()) << "a blow past the integer range ends at its bottom";
}

TEST_F(AliveInWorld, DamageNotesTheWorldsTurnAndDeathIsAFlag) {
    TestActor monster(ActorType::Monster, {{StatusType::MaxHp, 100}});
    AliveComponent& alive = Join(monster);
    world->FixedUpdate(0.02f, 1);
    world->FixedUpdate(0.02f, 1);
    alive.OnDamaged();
    // Two fixed updates have moved the world's turn from 0 to 2, and the component reads it from
    // there, as OnDamaged takes no argument.
    EXPECT_EQ(alive.LastDamagedTurn, 2);
    alive.ProcessDead();
    EXPECT_TRUE(alive.IsDead);
}

TEST_F(AliveInWorld, AStatThatOutlivesItsActorsComponentsNoLongerCallsThem) {
    TestActor monster(ActorType::Monster, {{StatusType::MaxHp, 100}, {StatusType::SuperArmor, 10}});
    Join(monster);
    // Shared ownership keeps the stat alive after its actor's components are removed.
    std::shared_ptr<Status> maxHp = cache().StatusSystem()->GetComponent(monster)->GetSharedStatus(StatusType::MaxHp);
    archetypes.back()->RemoveComponents(monster);
    EXPECT_EQ(cache().AliveSystem()->GetComponent(monster), nullptr);
    // If the alive component were still subscribed, this change would call into a component
    // already taken from its actor.
    maxHp->SetBaseValue(300);
    EXPECT_FLOAT_EQ(maxHp->Value(), 300);
}

}  // namespace
