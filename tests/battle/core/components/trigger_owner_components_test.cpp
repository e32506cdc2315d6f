/*
 * Checks how a character's trigger holds back targets it has hit, how its cool time runs, and how
 * an owner reference behaves once the owner is gone. The fixture loads two character records, and
 * the id passed to Bind picks the rule under test. Marked hits and updates then drive the trigger.
 * The owner component needs no records: it is tested with an actor that is made invalid and then
 * reused.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/core/components/character_trigger_component.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/components/trigger_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/stats/status.h"
#include "battle/core/systems/status_system.h"
#include "battle/support/battle_records_fixture.h"

namespace {

using QARVO::Play::GSystem::StatusSystem;

class CharacterTriggerTest : public BattleRecordsTest {
protected:
    void SetUp() override {
        BattleRecordsTest::SetUp();
        // Three hits fill the stack and start a cool time of two seconds; the other record names
        // no rule and gets the normal one.
        Add("CharacterInfo", {{"Id", "cool_c"}, {"TriggerRule", "CoolTime"}, {"CoolTimeFullStack", 3}, {"TriggerCoolTime", 2}});
        Add("CharacterInfo", {{"Id", "plain_c"}});
        Load();
    }
    // The records must be loaded by now, as the hero takes its id first and the component is then
    // bound to it. The stat is passed as a bare pointer that the fixture keeps alive.
    CharacterTriggerComponent& Bind(CharacterEntity& hero, const char* id) {
        hero.Set({1, id, 0, 1});
        component.SetContext(&hero, nullptr);
        component.SetStatus(attackSpeed.get());
        return component;
    }

    std::shared_ptr<Status> attackSpeed = StatusSystem::GetIdleStatus(2, StatusType::AttackSpeed);
    CharacterTriggerComponent component;
};

TEST_F(CharacterTriggerTest, ATargetIsHeldBackForOneAttackIntervalThatFollowsTheStat) {
    CharacterEntity hero;
    CharacterTriggerComponent& trigger = Bind(hero, "plain_c");
    // The interval is one second divided by the attack speed: 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(trigger.AttackInterval(), 0.5f);
    trigger.MarkTriggered(7);
    // A repeated hit raises the count on the same entry instead of adding another.
    trigger.MarkTriggered(7);
    ASSERT_NE(trigger.TriggeredEntities.Find(7), nullptr);
    EXPECT_EQ(trigger.TriggeredEntities.Find(7)->HitCount, 2);
    // Steps of 0.25 and 0.125 are exact in binary, so the sum is exactly 0.5 and tests the
    // boundary itself; 0.625 is then past it.
    trigger.Update(0.25f);
    trigger.Update(0.25f);
    EXPECT_TRUE(trigger.TriggeredEntities.Contains(7)) << "0.5 is not past the interval";
    trigger.Update(0.125f);
    EXPECT_FALSE(trigger.TriggeredEntities.Contains(7));
    attackSpeed->SetBaseValue(4);
    attackSpeed->CalculateDirty();
    EXPECT_FLOAT_EQ(trigger.AttackInterval(), 0.25f);
    EXPECT_FALSE(trigger.WaitingCoolTime()) << "the normal rule has no cool time";
}

TEST_F(CharacterTriggerTest, TheThirdHitStartsTheCoolTimeWhichEndsTwoSecondsLater) {
    CharacterEntity hero;
    CharacterTriggerComponent& trigger = Bind(hero, "cool_c");
    trigger.MarkTriggered(7);
    trigger.MarkTriggered(8);
    EXPECT_FALSE(trigger.WaitingCoolTime());
    EXPECT_FALSE(trigger.IsCoolTimeWaiting(3));
    trigger.MarkTriggered(9);
    EXPECT_TRUE(trigger.WaitingCoolTime());
    EXPECT_TRUE(trigger.IsCoolTimeWaiting(3));
    EXPECT_FALSE(trigger.IsCoolTimeWaiting(0));
    // 15 steps make 1.875 seconds, still under 2. The sixteenth reaches exactly 2 and ends the
    // wait, unlike the hold on a target, which lasts until the interval is exceeded.
    for (int i = 0; i < 15; ++i) trigger.Update(0.125f);
    EXPECT_TRUE(trigger.WaitingCoolTime());
    trigger.Update(0.125f);
    EXPECT_FALSE(trigger.WaitingCoolTime());
    EXPECT_EQ(trigger.CoolTimeStackCount(), 0);
}

TEST_F(CharacterTriggerTest, AReleasedTargetClearsOnlyWhenItIsTheOneHeld) {
    CharacterEntity hero;
    CharacterTriggerComponent& trigger = Bind(hero, "plain_c");
    trigger.SetTarget(5);
    trigger.ReleaseTarget(6);
    EXPECT_EQ(trigger.TargetSerial, 5);
    trigger.ReleaseTarget(5);
    EXPECT_FALSE(trigger.TargetSerial.has_value());
    trigger.SetCenterCount(2);
    // No serial is held any more, so the centre count alone is enough to report a target.
    EXPECT_TRUE(trigger.ExistTarget());
}

TEST_F(CharacterTriggerTest, AnOwnerThatLeftTheBattleReadsAsNone) {
    MonsterEntity summoner;
    summoner.Set({4, "m", 0, 1});
    summoner.IsValid = true;
    OwnerComponent owner;
    owner.SetOwner(&summoner);
    EXPECT_EQ(owner.Owner(), &summoner);
    EXPECT_EQ(owner.Team(), TeamType::Monster);
    owner.AddSlaveEntitySerial(10);
    owner.AddSlaveEntitySerial(10);
    owner.AddChild(11);
    // The serial added twice is kept once, and the child 11 doesn't show up among the slaves.
    EXPECT_EQ(owner.SlaveEntitySerials(), (std::vector<int32_t>{10}));
    summoner.IsValid = false;
    EXPECT_EQ(owner.Owner(), nullptr);
    summoner.OnReturn();
    // The same object comes back valid but with serial 12 instead of 4. Checking the pointer and
    // the valid flag alone would take it for the old owner.
    summoner.Set({12, "m", 0, 1});
    summoner.IsValid = true;
    EXPECT_EQ(owner.Owner(), nullptr) << "the pooled actor is someone else now";
    owner.SetOwner(nullptr);
    EXPECT_EQ(owner.Team(), TeamType::_Undefined);
    owner.OnReturn();
    EXPECT_TRUE(owner.Children().empty());
    TriggerComponent trigger;
    EXPECT_FALSE(trigger.CanTrigger());
    trigger.SetCanCanTrigger(true);
    EXPECT_TRUE(trigger.CanTrigger());
}

}  // namespace
