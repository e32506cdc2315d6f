/*
 * Checks what different kinds of buff do to their holder and what remains after the detach:
 * damage, status modifiers, invincibility, crowd control, a stopped cool time, a reserved action
 * template, a report of death and a changed collider. SetUp adds the records, and a test attaches
 * them by id, moves time or detaches them. It then reads either the component acted on or the
 * fixture's handOff, which records hits, reservations and offers. Several tests use two casters to
 * show that removing one buff leaves the other's effect in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/abilities/buffs/abstract_buff.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/components/event_component.h"
#include "battle/core/components/invincible_component.h"
#include "battle/core/components/life_time_component.h"
#include "battle/core/components/skill_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/invincible_system.h"
#include "battle/core/systems/life_time_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/systems/skill_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/support/buff_world_fixture.h"
#include "data/battle_records/templates/area_template.h"
#include "platform/physics/collider_2d.h"

namespace {

// Two collider buffs from two casters, taken off in the given order.
struct ColliderCase {
    const char* name;
    float rateA;
    float rateB;
    bool aGoesFirst;
    // Expected with both buffs on; the last two fields hold what is expected once the first has
    // been taken off.
    float radiusBoth;
    bool enabledBoth;
    float radiusOne;
    bool enabledOne;
};

constexpr float kBase = 0.3f;

// Rates multiply: 1.5 and 2 make 3, so the 0.3 radius becomes 0.9, and taking off the first buff
// leaves 0.6. A rate of 0 turns the collider off and leaves the radius to the other rate, which is
// why off_a_first has 0.45 while disabled. With two such buffs the collider stays off until both
// are gone.
const std::vector<ColliderCase>& ColliderCases() {
    static const std::vector<ColliderCase> cases{
        {"grow_a_first", 1.5f, 2, true, kBase * 3, true, kBase * 2, true},
        {"grow_b_first", 1.5f, 2, false, kBase * 3, true, kBase * 1.5f, true},
        {"off_a_first", 0, 1.5f, true, kBase * 1.5f, false, kBase * 1.5f, true},
        {"off_b_first", 0, 1.5f, false, kBase * 1.5f, false, kBase, false},
        {"off_twice", 0, 0, true, kBase, false, kBase, false},
    };
    return cases;
}

class BuffKindsTest : public BuffWorldTest {
protected:
    void SetUp() override {
        DotDamageBuffInfo dot;
        dot.IntervalSeconds = 1;
        dot.DamageRate = 0.5f;
        dot.AttackAttribute = AttackAttribute::PoisonShot;
        AddBuff("dot", dot, BuffStackType::Stack, -1, 3);
        // No damage rate is set here, and the test expects the caster's full attack damage.
        DamageBuffInfo delayed;
        delayed.IntervalSeconds = 0.5f;
        AddBuff("delayed", delayed);
        StatusBuffInfo haste;
        haste.StatusDelta = {StatusType::MoveSpeed, StatusModifyType::Add, 2};
        AddBuff("haste", haste);
        AddBuff("haste_timed", haste, BuffStackType::Stack, -1, 1);
        // Copied from haste, so it carries the same +2. The 5 s given below gives way to the time
        // left to the area that casts it.
        StatusBuffInfo synced = haste;
        synced.SyncLifeTime = true;
        AddBuff("synced", synced, BuffStackType::Stack, -1, 5);
        AddBuff("shield", InvincibleBuffInfo{}, BuffStackType::Reset, 1, 1.5f);
        AddBuff("silence", CrowdControlBuffInfo{});
        StopCoolTimeBuffInfo stop;
        stop.StopTime = 2.5f;
        AddBuff("stop", stop);
        ChangeVariableTemplateIndexBuffInfo variant;
        variant.ActionType = ActionType::Skill_1;
        variant.ActionIndex = 1;
        variant.TemplateIndex = 2;
        AddBuff("variant", variant);
        AddBuff("dead_watch", InvokeEventTriggerWheanDeadBuffInfo{});
        // Each row gives two records, named after the row with _a or _b, so no row shares a buff
        // with another.
        for (const ColliderCase& row : ColliderCases()) {
            ChangeAttackColliderBuffInfo a;
            a.SizeRate = row.rateA;
            AddBuff(std::string(row.name) + "_a", a);
            ChangeAttackColliderBuffInfo b;
            b.SizeRate = row.rateB;
            AddBuff(std::string(row.name) + "_b", b);
        }
        BuffWorldTest::SetUp();
    }

    StatusComponent& Stats(ActorEntity* actor) { return *cache->StatusSystem()->GetComponent(actor->Serial()); }
    // Tells every death listener of the entity's death, as the death sequence announces it.
    void AnnounceDeath(ActorEntity* dead) {
        // The listeners are copied first because a call may take a listener out of AliveDeadEvent,
        // which would upset a loop over the map itself.
        std::vector<QARVO::Play::GSystem::AliveSystem::AliveDeadCallback> listeners;
        for (const auto& [key, listener] : cache->AliveSystem()->AliveDeadEvent) listeners.push_back(listener);
        for (const auto& listener : listeners) listener(*dead);
    }
    // Kept apart from AnnounceDeath so that a test can detach the buff between the two.
    void MarkDead(ActorEntity* actor) { cache->AliveSystem()->GetComponent(actor->Serial())->ProcessDead(); }
};

TEST_F(BuffKindsTest, DamageOverTimeHitsAfterEveryIntervalWithTheCastersDamageFixedAtAttach) {
    Stats(casterA).AddStatusDelta({StatusType::AttackDamage, StatusModifyType::Add, 15});
    // Computed after the +15 and before the +100, so the hits match only if the damage was fixed
    // at the attach. The fraction is cut off: half of 115 would be 57.
    const int32_t expected = static_cast<int32_t>(std::trunc(Stats(casterA).GetFloat(StatusType::AttackDamage) * 0.5f));
    Attach(casterA, monster, "dot");
    // Read while the buff exists, as it is gone when the hits are checked. Hits name the buff
    // itself as attacker and casterA as its owner.
    const int32_t serial = Only(monster, "dot")->Serial();
    Stats(casterA).AddStatusDelta({StatusType::AttackDamage, StatusModifyType::Add, 100});
    for (int second = 1; second <= 3; ++second) {
        UpdateBuffs(1);
        EXPECT_EQ(handOff->hits.size(), static_cast<size_t>(second));
    }
    EXPECT_EQ(Count(monster, "dot", casterA), 0) << "the third tick and the end fall in one update";
    for (const RecordingBuffHandOff::Hit& hit : handOff->hits) {
        EXPECT_EQ(hit.attackerSerial, serial);
        EXPECT_EQ(hit.attackerOwner, casterA);
        EXPECT_EQ(hit.defenderSerial, monster->Serial());
        EXPECT_EQ(hit.attribute, AttackAttribute::PoisonShot);
        EXPECT_EQ(hit.damage, expected);
    }
}

TEST_F(BuffKindsTest, ADelayedHitLandsOnceAndIsAnnouncedWhenItLands) {
    BuffEventLog events;
    Attach(casterA, monster, "delayed");
    EXPECT_TRUE(events.log.empty()) << "no announcement at attach";
    // Two updates reach 0.4 s, short of the 0.5 s interval; the third reaches 0.6 s and brings the
    // hit.
    UpdateBuffs(0.2f, 2);
    EXPECT_TRUE(handOff->hits.empty());
    UpdateBuffs(0.2f);
    ASSERT_EQ(handOff->hits.size(), 1u);
    EXPECT_EQ(events.log, std::vector<std::string>{"attach delayed"});
    EXPECT_EQ(handOff->hits[0].damage, static_cast<int32_t>(std::trunc(Stats(casterA).GetFloat(StatusType::AttackDamage))));
    // Another 2 s, four times the interval, must bring no second hit.
    UpdateBuffs(0.2f, 10);
    EXPECT_EQ(handOff->hits.size(), 1u);
}

TEST_F(BuffKindsTest, StatusBuffsOfTwoCastersAddTwoModifiersAndEachTakesOnlyItsOwn) {
    const float base = Stats(monster).GetFloat(StatusType::MoveSpeed);
    Attach(casterA, monster, "haste");
    Attach(casterB, monster, "haste");
    EXPECT_FLOAT_EQ(Stats(monster).GetFloat(StatusType::MoveSpeed), base + 4);
    // Takes off whichever buff comes first; both add 2, so the result is the same for either.
    buffs->InternalDetachBuff(Held(monster).Buffs().begin()->first);
    EXPECT_FLOAT_EQ(Stats(monster).GetFloat(StatusType::MoveSpeed), base + 2);
    buffs->DetachBuff(monster, "haste");
    EXPECT_FLOAT_EQ(Stats(monster).GetFloat(StatusType::MoveSpeed), base);
}

TEST_F(BuffKindsTest, ATimedStatusBuffTakesItsModifierOffWhenItEnds) {
    const float base = Stats(monster).GetFloat(StatusType::MoveSpeed);
    Attach(casterA, monster, "haste_timed");
    UpdateBuffs(0.5f);
    EXPECT_FLOAT_EQ(Stats(monster).GetFloat(StatusType::MoveSpeed), base + 2);
    // The second half second completes the 1 s duration; the modifier goes without a detach call.
    UpdateBuffs(0.5f);
    EXPECT_FLOAT_EQ(Stats(monster).GetFloat(StatusType::MoveSpeed), base);
}

TEST_F(BuffKindsTest, AStatusBuffFromAnAreaLastsAsLongAsTheAreaAndBelongsToItsOwner) {
    QARVO::Play::Action::Property::AreaTemplate areaTemplate;
    areaTemplate.AreaId = "area_c";
    AreaEntity* area =
        cache->AreaSystem()->InternalCreate(cache->SerialSystem()->Issue(), casterA->Serial(), areaTemplate, {1, 0}, 0, nullptr, DamageType::Skill);
    ASSERT_NE(area, nullptr);
    // A quarter second of the area's life is used up before the attach, and the buff gets the 0.75
    // s left, not its own 5 s.
    cache->LifeTimeSystem()->GetComponent(area->Serial())->Update(0.25f);
    buffs->TryAttachBuff(area, monster, "synced");
    IBuff* buff = Only(monster, "synced");
    ASSERT_NE(buff, nullptr);
    EXPECT_FLOAT_EQ(buff->GetDurationSeconds(), 0.75f);
    // The area is passed as the caster, but serial and key name its owner, so the buff counts as
    // casterA's.
    EXPECT_EQ(buff->GetCasterSerial(), casterA->Serial());
    EXPECT_EQ(buff->GetBuffKey(), (BuffKey{"synced", casterA->Serial()}));
}

TEST_F(BuffKindsTest, ACasterSerialOfAnEntityThatIsNoActorIsAFault) {
    Attach(casterA, monster, "haste");
    const int32_t buffSerial = Only(monster, "haste")->Serial();
    EXPECT_EQ(QARVO::Play::Entities::AbstractBuff::GetCasterOwner(*cache, casterA->Serial()), casterA);
    // An unknown serial gives null, while one that belongs to a buff throws: a missing caster is
    // tolerated, an entity of the wrong kind isn't.
    EXPECT_EQ(QARVO::Play::Entities::AbstractBuff::GetCasterOwner(*cache, 999999), nullptr);
    try {
        QARVO::Play::Entities::AbstractBuff::GetCasterOwner(*cache, buffSerial);
        ADD_FAILURE() << "a buff is no caster";
    } catch (const std::logic_error& fault) {
        // rfind from position 0 can match only at the start, so just the prefix of the message is
        // fixed.
        EXPECT_EQ(std::string(fault.what()).rfind("Unexpected buff caster : ", 0), 0u) << fault.what();
    }
}

TEST_F(BuffKindsTest, InvincibilityLastsTheBuffsDurationInTurns) {
    Attach(casterA, monster, "shield");
    const InvincibleComponent& window = *cache->InvincibleSystem()->GetComponent(*monster);
    // 1.5 s at 0.02 s a turn gives 75.
    EXPECT_EQ(window.DurationTurn(), 75);
    EXPECT_TRUE(window.IsInvincible(world->TurnCount()));
}

TEST_F(BuffKindsTest, TheEventCancelHoldsWhileAnyCrowdControlBuffIsHeld) {
    for (bool aGoesFirst : {true, false}) {
        SCOPED_TRACE(aGoesFirst ? "a first" : "b first");
        const EventComponent& events = *cache->EventSystem()->GetComponent(monster->Serial());
        // The second pass starts with no buffs held, as the first detached both; the count of two
        // below depends on it.
        Attach(casterA, monster, "silence");
        Attach(casterB, monster, "silence");
        EXPECT_TRUE(events.CrowdControl_CancelEvent);
        std::vector<int32_t> serials;
        for (const auto& [serial, buff] : Held(monster).Buffs()) serials.push_back(serial);
        ASSERT_EQ(serials.size(), 2u);
        // Reverses the order in the second pass, so the flag is seen to hold whichever of the two
        // buffs is left.
        if (!aGoesFirst) std::swap(serials[0], serials[1]);
        buffs->InternalDetachBuff(serials[0]);
        EXPECT_TRUE(events.CrowdControl_CancelEvent) << "the other still holds";
        buffs->InternalDetachBuff(serials[1]);
        EXPECT_FALSE(events.CrowdControl_CancelEvent);
    }
}

TEST_F(BuffKindsTest, TwoColliderBuffsDetachedInEitherOrderReturnToTheBaseRadius) {
    platform::Collider2D& collider = *monster->Collider;
    // Each row has to start from the base radius, which is why each also ends with both buffs off.
    ASSERT_FLOAT_EQ(collider.Radius(), kBase);
    for (const ColliderCase& row : ColliderCases()) {
        SCOPED_TRACE(row.name);
        const std::string a = std::string(row.name) + "_a";
        const std::string b = std::string(row.name) + "_b";
        Attach(casterA, monster, a);
        Attach(casterB, monster, b);
        EXPECT_FLOAT_EQ(collider.Radius(), row.radiusBoth);
        EXPECT_EQ(collider.Enabled(), row.enabledBoth);
        buffs->DetachBuff(monster, row.aGoesFirst ? a : b);
        EXPECT_FLOAT_EQ(collider.Radius(), row.radiusOne);
        EXPECT_EQ(collider.Enabled(), row.enabledOne);
        buffs->DetachBuff(monster, row.aGoesFirst ? b : a);
        EXPECT_FLOAT_EQ(collider.Radius(), kBase);
        EXPECT_TRUE(collider.Enabled());
    }
}

TEST_F(BuffKindsTest, ColliderBuffsTakenOffAllAtOnceLeaveTheBaseRadius) {
    // One growing and one disabling buff, taken from different rows; releasing the component has
    // to undo the radius and the enabled state together.
    Attach(casterA, monster, "grow_a_first_a");
    Attach(casterB, monster, "off_a_first_a");
    buffs->ReleaseComponent(*monster);
    EXPECT_FLOAT_EQ(monster->Collider->Radius(), kBase);
    EXPECT_TRUE(monster->Collider->Enabled());
}

TEST_F(BuffKindsTest, ACoolTimeStopPausesACharactersSkillsAndOutlastsItsBuff) {
    Attach(casterA, character, "stop");
    SkillComponent& skills = *cache->SkillSystem()->GetComponent(character->Serial());
    EXPECT_FLOAT_EQ(skills.StopCoolTime, 2.5f);
    buffs->DetachBuff(character, "stop");
    // The stop time sits in the skill component, which keeps it when the buff goes.
    EXPECT_FLOAT_EQ(skills.StopCoolTime, 2.5f);
    Attach(casterA, monster, "stop");
    EXPECT_EQ(Count(monster, "stop", casterA), 1) << "held, acting on nothing";
}

TEST_F(BuffKindsTest, ATemplateChangeReservesTheActionsTemplateSilently) {
    BuffEventLog events;
    Attach(casterA, character, "variant");
    Attach(casterA, monster, "variant");
    ASSERT_EQ(handOff->reservations.size(), 1u) << "a monster has no actions";
    const RecordingBuffHandOff::Reservation& reserved = handOff->reservations[0];
    EXPECT_EQ(reserved.holderSerial, character->Serial());
    EXPECT_EQ(reserved.actionType, ActionType::Skill_1);
    EXPECT_EQ(reserved.actionIndex, 1);
    EXPECT_EQ(reserved.templateIndex, 2);
    EXPECT_TRUE(events.log.empty());
}

TEST_F(BuffKindsTest, AHoldersDeathReachesTheCasterOnceWhicheverComesFirst) {
    struct Case {
        const char* name;
        bool announceFirst;
        bool dies;
        size_t offers;
    };
    // In the first case the offer comes at the detach, since the holder is already dead, and the
    // announcement adds none. In the second the announcement makes the offer and the detach adds
    // none. In the third the holder is alive at the detach, and the later announcement finds no
    // listener.
    for (const Case row : {Case{"detached on death, then announced", false, true, 1}, Case{"announced, then detached", true, true, 1},
                           Case{"detached alive", false, false, 0}}) {
        SCOPED_TRACE(row.name);
        handOff->offers.clear();
        // A new monster for each case, as the previous holder may be dead.
        ActorEntity* holder = SpawnMonster("m_a");
        ASSERT_NE(holder, nullptr);
        Attach(casterA, holder, "dead_watch");
        // The listener hears of other actors' deaths too and has to pass over them.
        AnnounceDeath(casterB);
        EXPECT_TRUE(handOff->offers.empty()) << "another actor's death";
        if (row.dies) MarkDead(holder);
        if (row.announceFirst) AnnounceDeath(holder);
        buffs->DetachBuff(holder, {});
        AnnounceDeath(holder);
        ASSERT_EQ(handOff->offers.size(), row.offers);
        if (row.offers > 0) {
            EXPECT_EQ(handOff->offers[0].casterSerial, casterA->Serial());
            EXPECT_EQ(handOff->offers[0].targetSerial, holder->Serial());
            EXPECT_EQ(handOff->offers[0].buffId, "dead_watch");
        }
        EXPECT_TRUE(cache->AliveSystem()->AliveDeadEvent.Empty()) << "the listener leaves with its buff";
    }
}

}  // namespace
