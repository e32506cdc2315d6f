/*
 * Follows actions through their states on a fixed step of 0.02 s, one Step call at a time. SetUp
 * registers a character for each timing case and for the chain, sequential, skipping and long cool
 * time skills; a test joins one, fetches its action from the component, starts it and steps. A
 * full run passes Ready, Start, Active, End, Finish, CoolTime and None, and a phase with no time
 * of its own still takes one step. The skill slot charges beside the action, counted from its
 * start, and decides when the waiting action becomes idle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/components/status_component.h"
#include "battle/core/systems/status_system.h"
#include "battle/support/action_world_fixture.h"

namespace {

using State = ActionStateType;
using QARVO::Play::Action::IAction;

// The number of entries in states is also the number of steps the test takes, so a new case needs
// the full walk down to None. The name becomes part of the skill and character ids that SetUp
// registers, so it has to differ from case to case.
struct PhaseCase {
    const char* name;
    float start, active, finish, coolTime;
    std::vector<State> states;  // after each step from the forced start until idle
};

const std::vector<PhaseCase>& PhaseCases() {
    static const std::vector<PhaseCase> cases{
        {"all_zero", 0, 0, 0, 0, {State::Start, State::Active, State::End, State::Finish, State::CoolTime, State::None}},
        {"wind_up", 0.05f, 0, 0, 0,
         {State::Ready, State::Ready, State::Start, State::Active, State::End, State::Finish, State::CoolTime, State::None}},
        {"active", 0, 0.03f, 0, 0, {State::Start, State::Active, State::Active, State::End, State::Finish, State::CoolTime, State::None}},
        {"recovery", 0, 0, 0.07f, 0,
         {State::Start, State::Active, State::End, State::Finish, State::Finish, State::Finish, State::Finish, State::CoolTime, State::None}},
        // The slot's cool time counts from the start: it is charged three steps after the action waits.
        {"cool_time", 0, 0, 0, 0.15f,
         {State::Start, State::Active, State::End, State::Finish, State::CoolTime, State::CoolTime, State::CoolTime, State::None}},
    };
    return cases;
}

class ActionPhaseTest : public ActionWorldTest {
protected:
    void SetUp() override {
        ActionWorldTest::SetUp();
        AddArea();
        for (const PhaseCase& c : PhaseCases()) {
            AddNormal(std::string("s_") + c.name, TimingAction(c.start, c.active, c.finish), c.coolTime);
            AddCharacter(std::string("c_") + c.name, std::string("s_") + c.name);
        }
        AddActions<ChainActionContainerInfo>("s_chain", {TimingAction(0, 0, 0), TimingAction(0, 0, 0)});
        AddCharacter("c_chain", "s_chain");
        AddSequential("s_seq", 1);
        AddCharacter("c_seq", "s_seq");
        AddSequential("s_seq_short", 0.2f);
        AddCharacter("c_seq_short", "s_seq_short");
        auto skip = TimingAction(0, 1, 0);
        skip->CanSkipAction = true;
        AddNormal("s_skip", skip, 0);
        AddCharacter("c_skip", "s_skip");
        AddNormal("s_ten", TimingAction(0, 0, 0), 10);
        AddCharacter("c_ten", "s_ten");
        Build();
    }

    void AddNormal(const std::string& id, std::shared_ptr<ActionInfo> action, float coolTime) {
        NormalActionContainerInfo container;
        container.CoolTime = coolTime;
        container.ActionInfo = std::move(action);
        AddContainer(id, container);
    }
    void AddSequential(const std::string& id, float sequentialTime) {
        SequentialActionContainerInfo container;
        container.SequentialActionTime = sequentialTime;
        for (int i = 0; i < 3; ++i) container.ActionInfos.push_back(TimingAction(0, 0, 0));
        AddContainer(id, container);
    }

    // Uses the skill as its button does and plays the chosen action to its end; its index.
    int32_t UseAndFinish(ActionComponent& actions) {
        IAction* action = actions.GetActionContainerAction(ActionType::Skill_1);
        // -1 stands apart from index 0, which is a real action.
        if (action == nullptr) return -1;
        action->Start(true);
        // Six steps are just enough for an action without times: Start, Active, End, Finish,
        // CoolTime, None. A longer action would fail the check below.
        for (int i = 0; i < 6; ++i) Step();
        EXPECT_EQ(action->State(), State::None);
        return action->Index();
    }
};

TEST_F(ActionPhaseTest, AForcedStartWalksThePhasesByTheRecordsTimes) {
    for (const PhaseCase& c : PhaseCases()) {
        CharacterEntity& character = Join(std::string("c_") + c.name);
        IAction* action = Actions(character).GetActionContainerAction(ActionType::Skill_1);
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_EQ(action->State(), State::None);
        action->Start(true);
        EXPECT_EQ(action->State(), State::Ready);
        std::vector<State> states;
        for (size_t i = 0; i < c.states.size(); ++i) {
            Step();
            states.push_back(action->State());
        }
        EXPECT_EQ(states, c.states) << c.name;
        Step();
        EXPECT_EQ(action->State(), State::None) << c.name << " stays idle";
    }
}

TEST_F(ActionPhaseTest, EveryStateChangeReachesTheAnimatorDriver) {
    CharacterEntity& character = Join("c_all_zero");
    IAction& action = *Actions(character).GetActionContainerAction(ActionType::Skill_1);
    action.Start(true);
    EXPECT_THROW(action.Start(false), std::logic_error) << "only a forced start may restart a run";
    for (int i = 0; i < 6; ++i) Step();
    EXPECT_EQ(animation->states,
              (std::vector<State>{State::Ready, State::Start, State::Active, State::End, State::Finish, State::CoolTime, State::None}));

    // Stopped while idle: it waits for the slot again, and a stop never continues a chain.
    animation->states.clear();
    action.Stop();
    Step();
    Step();
    EXPECT_EQ(animation->states, (std::vector<State>{State::Suspend, State::CoolTime, State::None}));
}

TEST_F(ActionPhaseTest, ASkippingActionEndsOnItsFirstInvocation) {
    CharacterEntity& character = Join("c_skip");
    IAction& action = *Actions(character).GetActionContainerAction(ActionType::Skill_1);
    // The record's active time is 1 s, fifty steps, yet two steps bring the action to End.
    action.Start(true);
    Step();
    Step();
    // Entering Active reports the invocation, which enters End twice; the Active change itself is
    // reported with the state it left the action in.
    EXPECT_EQ(animation->states, (std::vector<State>{State::Ready, State::Start, State::End, State::End, State::End}));
    EXPECT_EQ(action.InvokeCount(), 1);
}

TEST_F(ActionPhaseTest, AChainStartsItsNextActionWhenOneReachesItsCoolTime) {
    CharacterEntity& character = Join("c_chain");
    const auto& list = Actions(character).Actions().at(1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Index(), 0);
    EXPECT_EQ(list[1]->Index(), 1);
    list[0]->Start(true);
    for (int i = 0; i < 4; ++i) Step();
    // After four steps the first action is in Finish, and the second has to stay idle until the
    // first reaches CoolTime on the fifth.
    EXPECT_EQ(list[1]->State(), State::None);
    Step();
    EXPECT_EQ(list[0]->State(), State::CoolTime);
    EXPECT_NE(list[1]->State(), State::None) << "the next action started in the same step";
    for (int i = 0; i < 8; ++i) Step();
    EXPECT_EQ(list[0]->State(), State::None);
    EXPECT_EQ(list[1]->State(), State::None);
    EXPECT_EQ(list[0]->InvokeCount(), 1) << "the last action has no successor";

    // A stopped action does not continue the chain.
    list[0]->Start(true);
    Step();
    Step();
    // Two steps in, the first action is in Active. Suspend leads on to CoolTime as Finish does,
    // but without starting the successor, so the second action's count stays at the 1 from the
    // first pass.
    cache->ActionSystem()->StopAllActions(character);
    EXPECT_EQ(list[0]->State(), State::Suspend);
    EXPECT_EQ(list[1]->State(), State::None) << "an idle action is not stopped";
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(list[1]->InvokeCount(), 1);
}

TEST_F(ActionPhaseTest, ASequentialSkillStepsThroughItsActionsWithinTheSequentialTime) {
    ActionComponent& actions = Actions(Join("c_seq"));
    std::vector<int32_t> used;
    // Each use lasts 0.12 s, well inside the sequential time of 1 s, so the index moves on and
    // wraps from 2 to 0.
    for (int i = 0; i < 4; ++i) used.push_back(UseAndFinish(actions));
    EXPECT_EQ(used, (std::vector<int32_t>{0, 1, 2, 0}));

    // While the last action runs, a use takes that action again.
    IAction* running = actions.GetActionContainerAction(ActionType::Skill_1);
    running->Start(true);
    Step();
    Step();
    EXPECT_EQ(actions.GetActionContainerAction(ActionType::Skill_1), running);

    ActionComponent& slow = Actions(Join("c_seq_short"));
    EXPECT_EQ(UseAndFinish(slow), 0);
    // Six steps of use and ten of pause make 0.32 s since the first start, beyond the 0.2 s
    // allowed, so the index is 0 again instead of 1.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(UseAndFinish(slow), 0) << "a pause longer than the sequential time starts again";
}

TEST_F(ActionPhaseTest, TheSlotFollowsTheCoolDownRateAndPausesWhileCoolTimeIsStopped) {
    CharacterEntity& character = Join("c_ten");
    SkillComponent& skills = Skills(character);
    ASSERT_NE(skills.Slot(1), nullptr);
    EXPECT_FLOAT_EQ(skills.Slot(1)->CoolTime(), 10);
    ASSERT_NE(skills.Slot(2), nullptr) << "a slot without a container still exists";
    EXPECT_TRUE(skills.IsCharged(2).charged);
    EXPECT_EQ(skills.IsCharged(2).ratio, 0);

    cache->StatusSystem()->ApplyStatus(character, std::vector<StatusDelta>{{StatusType::CoolDownRate, StatusModifyType::Add, 0.25f}});
    skills.ActorInit();
    // A rate of 0.25 takes a quarter off: 10 * (1 - 0.25) = 7.5.
    EXPECT_FLOAT_EQ(skills.Slot(1)->CoolTime(), 7.5f);

    // The start empties the charged slot; a forced start while it charges leaves the charge.
    IAction& action = *Actions(character).GetActionContainerAction(ActionType::Skill_1);
    action.Start(true);
    EXPECT_TRUE(skills.UsingSkill());
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_FALSE(skills.UsingSkill()) << "cleared on leaving End";
    // Five steps of 0.02 s have charged 0.1 s. The forced start that follows must not reset this,
    // though the same call empties a full slot.
    EXPECT_NEAR(skills.Slot(1)->Calculator().PassedTime(), 0.1f, 1e-5f);
    action.Start(true);
    EXPECT_NEAR(skills.Slot(1)->Calculator().PassedTime(), 0.1f, 1e-5f);

    skills.SetStopCoolTime(0.1f);
    // The pause of 0.1 s takes the whole 0.25 s update, and the remaining 0.15 s is not credited.
    // The next update counts in full: 0.1 + 0.25 = 0.35.
    skills.Update(0.25f);
    EXPECT_NEAR(skills.Slot(1)->Calculator().PassedTime(), 0.1f, 1e-5f) << "the whole step goes to the pause";
    skills.Update(0.25f);
    EXPECT_NEAR(skills.Slot(1)->Calculator().PassedTime(), 0.35f, 1e-5f);

    cache->SkillSystem()->ForceFullChargeAll();
    EXPECT_TRUE(skills.IsCharged(1).charged);
}

}  // namespace
