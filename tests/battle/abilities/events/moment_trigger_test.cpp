/*
 * Feeds triggers with hit point changes, attacks, kills, hits, skill uses and passing time, and
 * counts the calls that reach the recording action. A test puts a trigger on a carrier with Give,
 * reports moments through SetHp, TryTrigger or OfferSkillUse, lets time pass with Play, and
 * compares Calls() with the expected total. Most rules here concern what is counted and when a
 * count starts again, so the order of the reported moments matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "trigger_rules_fixture.h"

namespace {

using MomentTriggerTest = TriggerRulesTest;

struct HpCase {
    const char* name;
    float threshold;
    std::vector<float> hitPoints;  // of 10
    size_t calls;
};

class HpBelowTest : public TriggerRulesTest, public ::testing::WithParamInterface<HpCase> {};

// Each fall through the threshold fires once; staying below does not, a later fall after a rise does.
TEST_P(HpBelowTest, FiresOncePerCrossing) {
    HpBelowPercentEventTriggerInfo record;
    record.HpPercent = GetParam().threshold;
    ASSERT_TRUE(Give(monster, record));
    for (float hp : GetParam().hitPoints) SetHp(monster, hp);
    EXPECT_EQ(Calls(), GetParam().calls);
}

// The threshold of 0.5 is 5 of 10 hit points, and reaching it exactly counts. In the third case
// the fall to 5 fires, 4 is silent, the rise to 7 arms the trigger again and 4.5 fires the second
// time.
INSTANTIATE_TEST_SUITE_P(Falls, HpBelowTest,
                         ::testing::Values(HpCase{"to_the_threshold", 0.5f, {6, 5}, 1}, HpCase{"below_and_further", 0.5f, {6, 5, 4}, 1},
                                           HpCase{"again_after_a_heal", 0.5f, {6, 5, 4, 7, 4.5f}, 2},
                                           HpCase{"never_reached", 0.5f, {9, 8, 6}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MomentTriggerTest, AnAboveIntervalAtFullHealthLatchesWhenAddedAndFiresEveryInterval) {
    HpAbovePercentIntervalEventTriggerInfo record;
    // A threshold of 1 is already met at full health, so the trigger must check when it is added;
    // no hit point change follows that could start it.
    record.HpPercent = 1;
    record.Seconds = 2;
    ASSERT_TRUE(Give(monster, record));
    Play(0.1f);
    EXPECT_EQ(Calls(), 1u);
    Play(4);
    // The first call comes at once and the others every 2 seconds, so 4 more seconds add two
    // calls.
    EXPECT_EQ(Calls(), 3u);
    SetHp(monster, 1);
    Play(2);
    EXPECT_EQ(Calls(), 4u);  // latched: the hit points no longer matter
}

struct AttackCase {
    const char* name;
    int32_t attackCount;
    float attackCoolTime;
    // Seconds since the start, in rising order, because the test plays the difference between
    // neighbours.
    std::vector<float> attackTimes;
    size_t calls;
};

class AttackCountTest : public TriggerRulesTest, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(AttackCountTest, FiresOnEveryCountedAttackOfTheCount) {
    AttackEventTriggerInfo record;
    record.AttackCount = GetParam().attackCount;
    record.AttackCoolTime = GetParam().attackCoolTime;
    ASSERT_TRUE(Give(character, record));
    float now = 0;
    for (float at : GetParam().attackTimes) {
        Play(at - now);
        now = at;
        events->TryTrigger(static_cast<QARVO::Play::Entities::IEntity*>(monster), character, EventTriggerType::AttackEventTrigger);
    }
    EXPECT_EQ(Calls(), GetParam().calls);
    if (Calls() > 0) {
        // The action receives the entity passed along with the attack, not the character that
        // carries the trigger.
        EXPECT_EQ(action->calls.front(), monster->Serial());
    }
}

// With a count of 3, six attacks fire on the third and the sixth, so counting starts again after a
// call. A count of 1 fires on each attack.
INSTANTIATE_TEST_SUITE_P(Attacks, AttackCountTest,
                         ::testing::Values(AttackCase{"every_third", 3, 0, {0, 0.5f, 1, 1.5f, 2, 2.5f}, 2},
                                           AttackCase{"close_ones_are_not_counted", 3, 1, {0, 0.5f, 1.2f, 2.4f, 3.6f}, 1},
                                           AttackCase{"single", 1, 0, {0, 1, 2}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MomentTriggerTest, AKillInsideTheCoolTimeStillCountsAndRestartsTheCount) {
    KillEventTriggerInfo record;
    record.KillCount = 2;
    record.CoolTime = 3;
    ASSERT_TRUE(Give(character, record));
    std::vector<size_t> after;
    for (int kill = 1; kill <= 6; ++kill) {
        events->TryTrigger(static_cast<QARVO::Play::Entities::IEntity*>(monster), character, EventTriggerType::KillEventTrigger);
        after.push_back(Calls());
        Play(1);
    }
    // Kills come at seconds 0 to 5. The second fires at 1. The fourth, at 3, completes the count
    // again but lies 2 seconds after that call, so it is held back and the count restarts. The
    // sixth, at 5, fires. Had the count been kept, the fifth would have fired instead.
    EXPECT_EQ(after, (std::vector<size_t>{0, 1, 1, 1, 1, 2}));
}

TEST_F(MomentTriggerTest, EveryHitCountthHitFires) {
    GotHitEventTriggerInfo record;
    record.HitCount = 2;
    ASSERT_TRUE(Give(monster, record));
    for (int hit = 0; hit < 5; ++hit) events->TryTrigger(monster, EventTriggerType::GotHitEventTrigger);
    // Five hits with a count of 2 fire on the second and fourth; the fifth is left over.
    EXPECT_EQ(Calls(), 2u);
}

struct StatusCase {
    ActionStatusType watched;
    ActionStatusType used;
    size_t calls;
};

class SkillStatusTest : public TriggerRulesTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(SkillStatusTest, FiresWhenTheSkillHoldsEveryWatchedFlag) {
    InvokeStatusActionEventTriggerInfo record;
    record.ActionStatusType = GetParam().watched;
    ASSERT_TRUE(Give(character, record));
    events->TryTrigger(GetParam().used, character, EventTriggerType::InvokeStatusActionEventTrigger);
    EXPECT_EQ(Calls(), GetParam().calls);
}

// Further flags on the used skill do no harm, but a missing one does: Stun alone does not satisfy
// Stun and Slow. Basic breaks this pattern, as watching it fires for Ice and not for a skill that
// is Basic itself.
INSTANTIATE_TEST_SUITE_P(Statuses, SkillStatusTest,
                         ::testing::Values(StatusCase{ActionStatusType::Stun | ActionStatusType::Slow,
                                                      ActionStatusType::Stun | ActionStatusType::Slow | ActionStatusType::Fire, 1},
                                           StatusCase{ActionStatusType::Stun | ActionStatusType::Slow, ActionStatusType::Stun, 0},
                                           StatusCase{ActionStatusType::Basic, ActionStatusType::Ice, 1},
                                           StatusCase{ActionStatusType::Basic, ActionStatusType::Basic, 0}));

TEST_F(MomentTriggerTest, ASkillUseIsOfferedToTheInvokeActionTriggersOfItsContainer) {
    InvokeActionEventTriggerInfo record;
    record.ActionType = ActionType::Skill_2;
    record.Count = 2;
    ASSERT_TRUE(Give(character, record));
    auto* user = character->AsCharacterEntity();
    for (ActionType used : {ActionType::Skill_1, ActionType::Skill_2, ActionType::Skill_1, ActionType::Skill_2, ActionType::Skill_2}) {
        events->OfferSkillUse(*user, used);
    }
    // Three of the five uses are Skill_2, so the count of 2 is reached once with one use left
    // over. Counting Skill_1 too would give two calls.
    EXPECT_EQ(Calls(), 1u);
}

struct LimitCase {
    int32_t maxCount;
    size_t calls;
};

class InvokeLimitTest : public TriggerRulesTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(InvokeLimitTest, MaxCountBoundsTheInvocations) {
    GotHitEventTriggerInfo record;
    record.MaxCount = GetParam().maxCount;
    ASSERT_TRUE(Give(monster, record));
    for (int hit = 0; hit < 5; ++hit) events->TryTrigger(monster, EventTriggerType::GotHitEventTrigger);
    EXPECT_EQ(Calls(), GetParam().calls);
}

// Both -1 and 0 mean no limit, so all five hits fire. A limit of 2 lets the first two through and
// silences the rest.
INSTANTIATE_TEST_SUITE_P(Limits, InvokeLimitTest, ::testing::Values(LimitCase{-1, 5}, LimitCase{0, 5}, LimitCase{2, 2}));

TEST_F(MomentTriggerTest, AMatchCountsEvenWhenTheTriggerRefusesAndAnInactiveOneDoesNot) {
    GotHitEventTriggerInfo record;
    record.HitCount = 3;
    ASSERT_TRUE(Give(monster, record));
    // The result tells whether an active event of this type was found, not whether its action ran:
    // the first of three hits returns true with no call.
    EXPECT_TRUE(events->TryTrigger(monster, EventTriggerType::GotHitEventTrigger));
    EXPECT_EQ(Calls(), 0u);
    // The id must be the one Give registered the event under, or the trigger would stay active and
    // the next call would return true.
    events->GetComponent(*monster)->SetActiveEvent({"ev"}, false);
    EXPECT_FALSE(events->TryTrigger(monster, EventTriggerType::GotHitEventTrigger));
}

TEST_F(MomentTriggerTest, AnAttackTriggerRefusesAPlainInvocation) {
    AttackEventTriggerInfo record;
    auto trigger = QARVO::Play::EventAction::EventFactory::CreateTrigger(*character, &record);
    RecordingEventAction plain;
    // An attack trigger needs the attacked entity. Invoking it with the action alone supplies
    // none, and it must throw instead of counting an attack.
    EXPECT_THROW(trigger->Invoke(plain), std::logic_error);
}

}  // namespace
