/*
 * Checks the skills a monster starts by the clock, the variant that waits for low life, and the
 * factory that builds the triggers. Each test fills a record with Skill, adjusts its flags, hands
 * it over with Give and then advances the world by Step or Run. The fixture notes the times of
 * starts, ends and action runs, and the tests compare the gaps between them. Counts are often read
 * just before and just after a moment falls due, for example at 1.9 s and 2.1 s for a cool time of
 * 2 s.
 */
#include <gtest/gtest.h>

#include "monster_skill_fixture.h"

namespace {

// Two and a half frames, about 0.042 s. Times are noted once per frame, so the gap between two of
// them can be off by whole frames.
constexpr float kFrameSlack = 2.5f / 60;

using IntervalSkillTest = MonsterSkillTest;

TEST_F(IntervalSkillTest, AChargedSkillRunsItsWholeCycleAndWaitsFromItsEnd) {
    auto record = Skill<MonsterIntervalEventTriggerInfo>(5, 0, 1, 3);
    record.CoolTimeCharged = true;
    record.CanMove = false;
    ASSERT_TRUE(Give(monster, record));
    StartingEffectLog log;
    Step();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0], 1.0f / 60, 1e-4f);
    EXPECT_TRUE(Move().Stopped());
    EXPECT_EQ(log.effects, std::vector<std::string>{"fx_start"});
    // The run ends near 9.017 s. The first cycle starts at 0.017 s, acts at 1.017 s and ends at
    // 3.017 s, and the second starts at 8.017 s. The second action falls due right at the last
    // frame, which is why only a lower bound is put on actionRuns.
    Run(9);
    ASSERT_GE(actionRuns.size(), 1u);
    EXPECT_NEAR(actionRuns[0] - starts[0], 1, kFrameSlack);
    ASSERT_GE(ends.size(), 1u);
    EXPECT_NEAR(ends[0] - starts[0], 3, kFrameSlack);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NEAR(starts[1] - ends[0], 5, kFrameSlack);
}

TEST_F(IntervalSkillTest, AnUnchargedSkillFirstWaitsOneCoolTimeAndTheMonsterMayWalk) {
    ASSERT_TRUE(Give(monster, Skill<MonsterIntervalEventTriggerInfo>(2, 0, 0, 1)));
    Run(1.9f);
    EXPECT_TRUE(starts.empty());
    Run(0.2f);
    ASSERT_EQ(starts.size(), 1u);
    // A start time of 0 runs the action in the frame the skill starts.
    ASSERT_EQ(actionRuns.size(), 1u);
    EXPECT_FLOAT_EQ(actionRuns[0], starts[0]);
    EXPECT_FALSE(Move().Stopped());
}

TEST_F(IntervalSkillTest, EveryCycleDrawsItsNextCoolTimeWithinTheBounds) {
    auto record = Skill<MonsterIntervalEventTriggerInfo>(4, 8, 0, 0.5f);
    record.CoolTimeCharged = true;
    ASSERT_TRUE(Give(monster, record));
    auto* trigger = dynamic_cast<MonsterIntervalEventTrigger*>(events->GetComponent(*monster)->Datas().Find("ev")->Data.EventTrigger.get());
    ASSERT_NE(trigger, nullptr);
    std::vector<float> drawn;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const size_t before = Calls();
        Step();
        // With a start time of 0 the action runs in the frame the skill starts, and by then the
        // trigger already holds the cool time that follows this cycle. So drawn[i - 1] is the wait
        // between end i - 1 and start i.
        if (Calls() > before) drawn.push_back(trigger->CoolTime());
    }
    // The longest cycle is 8 + 0.5 s, so a minute holds at least five even if each draw is the
    // highest.
    ASSERT_GE(drawn.size(), 5u);
    for (float coolTime : drawn) {
        EXPECT_GE(coolTime, 4);
        EXPECT_LE(coolTime, 8);
    }
    EXPECT_NE(drawn[0], drawn[1]);
    for (size_t i = 1; i < starts.size(); ++i) {
        EXPECT_NEAR(starts[i] - ends[i - 1], drawn[i - 1], kFrameSlack);
    }
}

TEST_F(IntervalSkillTest, AnotherSkillHoldsTheClock) {
    ASSERT_TRUE(Give(monster, Skill<MonsterIntervalEventTriggerInfo>(2, 0, 0, 1)));
    Run(1);
    Animation().SetSkill(::AnimationType::Skill_02, true);
    Run(10);
    EXPECT_EQ(Calls(), 0u);
    Animation().SetSkill(::AnimationType::Skill_02, false);
    // The clock kept its 1 s through the other skill: 1.9 s is short of 2 s, and 2.1 s is enough.
    // A clock set back to zero would not start the skill after these 1.1 s.
    Run(0.9f);
    EXPECT_EQ(Calls(), 0u);
    Run(0.2f);
    EXPECT_EQ(Calls(), 1u);
}

TEST_F(IntervalSkillTest, ADeadMonstersClockStartsAgainFromZero) {
    ASSERT_TRUE(Give(monster, Skill<MonsterIntervalEventTriggerInfo>(5, 0, 0, 1)));
    Run(4);
    Life(monster).ProcessDead();
    Run(3);
    Life(monster).Revive();
    // Death discards the 4 s already waited. A clock that was merely held would stand at 8.9 s
    // here and would have started the skill.
    Run(4.9f);
    EXPECT_EQ(Calls(), 0u);
    Run(0.2f);
    EXPECT_EQ(Calls(), 1u);
}

TEST_F(IntervalSkillTest, AMaxCountOfOneGivesOneSkillOnly) {
    auto record = Skill<MonsterIntervalEventTriggerInfo>(1, 0, 0.2f, 0.5f);
    record.CoolTimeCharged = true;
    record.MaxCount = 1;
    ASSERT_TRUE(Give(monster, record));
    // A cycle takes 1.5 s, so ten seconds leave room for several more starts if the count did not
    // stop them.
    Run(10);
    EXPECT_EQ(Calls(), 1u);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(ends.size(), 1u);  // the skill in progress still ended
}

TEST_F(IntervalSkillTest, ASkillSwitchedOffMidwayStartsAgainAndActsAgain) {
    auto record = Skill<MonsterIntervalEventTriggerInfo>(10, 0, 0.5f, 3);
    record.CoolTimeCharged = true;
    ASSERT_TRUE(Give(monster, record));
    Run(1);
    ASSERT_EQ(Calls(), 1u);
    // The skill is switched back on within the next Step, so the fixture sees no change and notes
    // no new start. That is why the checks use the animation and Calls instead of starts.
    Animation().SetSkill(kSkill, false);
    Step();
    EXPECT_TRUE(Animation().IsUsingSkill(kSkill));
    // The start time is counted again from the restart: 0.4 s is short of 0.5 s, and 0.6 s is past
    // it. The 10 s cool time is not waited for.
    Run(0.4f);
    EXPECT_EQ(Calls(), 1u);
    Run(0.2f);
    EXPECT_EQ(Calls(), 2u);
}

struct ThresholdCase {
    float hpBefore;
    float hpAfter;
    bool starts;
};

class HpSkillTest : public MonsterSkillTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(HpSkillTest, StartsInTheFrameTheThresholdIsReached) {
    auto record = Skill<MonsterHpBelowPercentIntervalEventTriggerInfo>(1, 0, 0, 0.5f);
    record.HpPercent = 0.5f;
    ASSERT_TRUE(Give(monster, record));
    SetHp(monster, GetParam().hpBefore);
    // Three times the cool time passes above the threshold without a start. The single Step after
    // the drop must then be enough, with no further wait.
    Run(3);
    EXPECT_EQ(Calls(), 0u);
    SetHp(monster, GetParam().hpAfter);
    Step();
    EXPECT_EQ(Calls(), GetParam().starts ? 1u : 0u);
}

// Reaching the threshold counts: 5 starts the skill, 5.5 does not, and a drop far below it does.
INSTANTIATE_TEST_SUITE_P(Ratios, HpSkillTest,
                         ::testing::Values(ThresholdCase{6, 5, true}, ThresholdCase{6, 5.5f, false}, ThresholdCase{6, 1, true}));

using HpSkillLatchTest = MonsterSkillTest;

TEST_F(HpSkillLatchTest, HealingAboveTheThresholdDoesNotStopLaterCycles) {
    auto record = Skill<MonsterHpBelowPercentIntervalEventTriggerInfo>(1, 0, 0, 0.5f);
    record.HpPercent = 0.5f;
    record.CanMove = false;
    ASSERT_TRUE(Give(monster, record));
    Run(2);
    EXPECT_EQ(Calls(), 0u);
    SetHp(monster, 5);
    Step();
    EXPECT_EQ(Calls(), 1u);
    EXPECT_TRUE(Move().Stopped());
    SetHp(monster, 10);
    // A cycle takes 0.5 + 1 s, so more starts fit into 5 s unless the healing stops them.
    Run(5);
    EXPECT_GE(Calls(), 3u);
    // The life-bound trigger reports the plain interval type, so GetTypeEnum cannot tell the two
    // apart.
    EXPECT_EQ(events->GetComponent(*monster)->Datas().Find("ev")->Data.EventTrigger->GetTypeEnum(),
              EventTriggerType::MonsterIntervalEventTrigger);
}

using SkillFactoryTest = MonsterSkillTest;

TEST_F(SkillFactoryTest, OnlyMonstersTakeSkillTriggers) {
    const auto interval = Skill<MonsterIntervalEventTriggerInfo>(1, 0, 0, 1);
    const auto hp = Skill<MonsterHpBelowPercentIntervalEventTriggerInfo>(1, 0, 0, 1);
    const auto hit = Skill<MonsterGotHitEventTriggerInfo>(1, 0, 0, 1);
    using QARVO::Play::EventAction::EventFactory::CreateTrigger;
    for (const EventTriggerInfo* record : std::vector<const EventTriggerInfo*>{&interval, &hp, &hit}) {
        EXPECT_EQ(CreateTrigger(*character, record), nullptr);
        EXPECT_NE(CreateTrigger(*monster, record), nullptr);
    }
    EXPECT_EQ(CreateTrigger(*monster, &hit)->GetTypeEnum(), EventTriggerType::MonsterGotHitEventTrigger);
}

}  // namespace
