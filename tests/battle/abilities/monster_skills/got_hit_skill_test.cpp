/*
 * Checks the skill a monster starts when it is hit: the start itself, the cool time after it, and
 * the cases where the start or the delayed action must not happen. A test gives the monster a
 * got-hit record, runs one Step so that the fixture knows the animation's state, and then offers a
 * hit through Hit or through the attack system. Later frames run with routines on, so the routine
 * host advances together with the world. The logs subscribe when they are built, so they must
 * exist before the hit they are to hear.
 */
#include <gtest/gtest.h>

#include "battle/core/systems/attack_system.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "monster_skill_fixture.h"

namespace {

// Counts the speech lines the skills send.
class SpeechLog : public QARVO::EventDisp::EventSubscriber {
public:
    SpeechLog() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~SpeechLog() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }
    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        static const QARVO::EventDisp::EventHandlerList handlers =
            QARVO::EventDisp::EventHandlerList().On(QARVO::EventDisp::EventDpType::ShowTriggerMessage, &SpeechLog::OnSpeech);
        return handlers;
    }
    void OnSpeech(const std::shared_ptr<QARVO::EventDisp::OnShowTriggerMessageParam>& param) { lines.push_back(param->Message); }

    std::vector<std::string> lines;
};

class GotHitSkillTest : public MonsterSkillTest {
protected:
    // A hit from the character, as the attack system offers it; whether the skill started.
    bool Hit() {
        // skillOn is the switch as the last Step saw it, so the second half holds only if the
        // animation changed since then. Once a Step has noted the start, both sides are true and a
        // further hit gives false.
        return events->TryTrigger(MonsterGotHitEventTriggerParam{character, monster, 1}, monster, EventTriggerType::MonsterGotHitEventTrigger) &&
               skillOn != Animation().IsUsingSkill(kSkill);
    }
    // Needs a got-hit record given to the monster first, because the result of the cast is
    // dereferenced at once.
    MonsterGotHitEventTrigger& Trigger() const {
        return *dynamic_cast<MonsterGotHitEventTrigger*>(events->GetComponent(*monster)->Datas().Find("ev")->Data.EventTrigger.get());
    }
};

TEST_F(GotHitSkillTest, TheFirstHitStartsTheSkillAndTheCoolTimeRunsDoubleAfterIt) {
    auto record = Skill<MonsterGotHitEventTriggerInfo>(10, 0, 0.5f, 1);
    record.Message = "Enough!";
    ASSERT_TRUE(Give(monster, record));
    SpeechLog speech;
    StartingEffectLog effects;
    Step(true);
    EXPECT_TRUE(Hit());
    EXPECT_EQ(speech.lines, std::vector<std::string>{"Enough!"});
    EXPECT_TRUE(effects.effects.empty());  // shown with the action
    Step(true);
    Run(0.6f, true);
    EXPECT_EQ(Calls(), 1u);
    EXPECT_EQ(effects.effects, std::vector<std::string>{"fx_start"});
    EXPECT_FALSE(Hit());  // during the skill
    Run(0.5f, true);
    ASSERT_EQ(ends.size(), 1u);
    // The skill ended about 7 frames before this run, so the wait is now some 295 frames, or 4.9
    // s, worth 9.8 s at double rate. Counted from the hit it would be 355 frames and already past
    // 10 s.
    Run(4.8f, true);
    EXPECT_FALSE(Hit());  // 10 s of cool time take 5 s of frames
    Run(0.3f, true);
    EXPECT_TRUE(Hit());
    EXPECT_EQ(speech.lines.size(), 2u);
}

TEST_F(GotHitSkillTest, ASuicideRunBeforeTheStartTimeSkipsTheActionAndTheEffect) {
    ASSERT_TRUE(Give(monster, Skill<MonsterGotHitEventTriggerInfo>(10, 0, 0.5f, 1)));
    StartingEffectLog effects;
    Step(true);
    ASSERT_TRUE(Hit());
    // Set after the hit but before the 0.5 s start time: the animation has started, which the next
    // Step notes in starts, while the action is still due.
    Monster().SetSuicide(true);
    Run(1, true);
    EXPECT_EQ(Calls(), 0u);
    EXPECT_TRUE(effects.effects.empty());
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(GotHitSkillTest, ADroppedEventRunsNoDelayedAction) {
    ASSERT_TRUE(Give(monster, Skill<MonsterGotHitEventTriggerInfo>(10, 0, 0.5f, 1)));
    Step(true);
    ASSERT_TRUE(Hit());
    // Taken before the removal, so the check below reads the calls of the action this event had.
    auto keep = action;
    events->RemoveAllEvent(*monster);
    Run(1, true);
    EXPECT_TRUE(keep->calls.empty());
}

TEST_F(GotHitSkillTest, NoSkillStartsWhileAnotherSkillPlays) {
    // With a cool time of 0, only the other skill can be what refuses the hit.
    ASSERT_TRUE(Give(monster, Skill<MonsterGotHitEventTriggerInfo>(0, 0, 0, 1)));
    Step(true);
    Animation().SetSkill(::AnimationType::Skill_03, true);
    EXPECT_FALSE(Hit());
    EXPECT_FALSE(Trigger().IsActive());
}

TEST_F(GotHitSkillTest, TheAttackSystemOffersHitsWithAnAttacker) {
    ASSERT_TRUE(Give(monster, Skill<MonsterGotHitEventTriggerInfo>(10, 0, 0, 1)));
    Step(true);
    // The hit without an attacker comes first; after an accepted hit the trigger would already be
    // active and this check would prove nothing.
    cache->AttackSystem()->ProcessDamage(*monster, nullptr, Life(monster), AttackAttribute::Normal, DamageType::NormalAttack, 1);
    EXPECT_FALSE(Trigger().IsActive());
    cache->AttackSystem()->ProcessDamage(*monster, character, Life(monster), AttackAttribute::Normal, DamageType::NormalAttack, 1);
    EXPECT_TRUE(Trigger().IsActive());
    Step(true);
    EXPECT_EQ(Calls(), 1u);
}

}  // namespace
