/*
 * Plays world time against time-based triggers and counts the calls their recording action
 * receives. Tests give a carrier a trigger, stop just short of a due moment and then step just
 * past it, in places after holding the clock by death, crowd control or an inactive event. Calls
 * answers zero while no action exists, so each Give is asserted before time is played.
 */
#include <gtest/gtest.h>

#include "trigger_rules_fixture.h"

namespace {

using TimeTriggerTest = TriggerRulesTest;

TEST_F(TimeTriggerTest, AnIntervalCountsOnlyTheLivingTimeOfItsTarget) {
    IntervalEventTriggerInfo record;
    record.Seconds = 5;
    ASSERT_TRUE(Give(monster, record));
    Play(16);
    EXPECT_EQ(Calls(), 3u);  // at 5, 10 and 15 s
    Life(monster).ProcessDead();
    Play(10);
    EXPECT_EQ(Calls(), 3u);
    Life(monster).Revive();
    // At 16 s the clock stood 1 s past its third firing. Had that second survived the death, the
    // next call would come 4 s after the revival, so 4.9 s without one proves a fresh start.
    Play(4.9f);
    EXPECT_EQ(Calls(), 3u);  // the clock restarted while the monster was dead
    Play(0.2f);
    EXPECT_EQ(Calls(), 4u);
}

TEST_F(TimeTriggerTest, CrowdControlHoldsTheClockWhereItStands) {
    IntervalEventTriggerInfo record;
    record.Seconds = 5;
    ASSERT_TRUE(Give(monster, record));
    Play(3);
    events->GetComponent(*monster)->SetCrowdControl_CancelEvent(true);
    Play(10);
    EXPECT_EQ(Calls(), 0u);
    events->GetComponent(*monster)->SetCrowdControl_CancelEvent(false);
    // The 3 s before the hold and these 1.9 s make 4.9, and the next 0.2 cross 5. A clock that
    // restarted would still be far from due.
    Play(1.9f);
    EXPECT_EQ(Calls(), 0u);
    Play(0.2f);
    EXPECT_EQ(Calls(), 1u);
}

TEST_F(TimeTriggerTest, AnInactiveEventKeepsItsClockStillAndIsOfferedNothing) {
    IntervalEventTriggerInfo record;
    record.Seconds = 1;
    ASSERT_TRUE(Give(monster, record));
    // "ev" is the id that Give uses by default, so this switches off the event just added.
    events->GetComponent(*monster)->SetActiveEvent({"ev"}, false);
    Play(3);
    EXPECT_EQ(Calls(), 0u);
    EXPECT_FALSE(events->TryTrigger(monster, EventTriggerType::IntervalEventTrigger));
}

struct AfterCase {
    float seconds;
    float played;
    size_t calls;
};

class CreateAfterTest : public TriggerRulesTest, public ::testing::WithParamInterface<AfterCase> {};

TEST_P(CreateAfterTest, FiresOnceAfterItsSeconds) {
    CreateAfterNSecondsTriggerInfo record;
    record.Seconds = GetParam().seconds;
    ASSERT_TRUE(Give(monster, record));
    Play(GetParam().played);
    EXPECT_EQ(Calls(), GetParam().calls);
}

// The 20 s case shows that a trigger of 3 s does not repeat, and the last case that one of 0 s
// does not fire at all.
INSTANTIATE_TEST_SUITE_P(Seconds, CreateAfterTest,
                         ::testing::Values(AfterCase{3, 2.9f, 0}, AfterCase{3, 3.1f, 1}, AfterCase{3, 20, 1}, AfterCase{0, 20, 0}));

// Carries events but no hit points.
class EventOnlyEntity : public QARVO::Play::Components::HasEventComponent {
public:
    int32_t Serial() const override { return 999; }
};

TEST_F(TimeTriggerTest, KindsTheCarrierCannotHoldAreNotBuilt) {
    EventOnlyEntity eventOnly;
    IntervalEventTriggerInfo interval;
    interval.Seconds = 1;
    EXPECT_EQ(QARVO::Play::EventAction::EventFactory::CreateTrigger(eventOnly, &interval), nullptr);
    // The same record builds for the monster, so the null above is due to the carrier and not to
    // the record.
    EXPECT_NE(QARVO::Play::EventAction::EventFactory::CreateTrigger(*monster, &interval), nullptr);
    const auto event = MakeEventInfo("interval", interval, AttachBuffsToSelfEventActionInfo{});
    EXPECT_TRUE(QARVO::Play::EventAction::EventFactory::CreateEventDefault(eventOnly, *event).EventTrigger == nullptr);
    MonsterIntervalEventTriggerInfo monsterSkill;
    EXPECT_EQ(QARVO::Play::EventAction::EventFactory::CreateTrigger(*character, &monsterSkill), nullptr);
}

}  // namespace
