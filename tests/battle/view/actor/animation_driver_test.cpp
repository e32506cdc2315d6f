/*
 * Checks how an action's timing and state become the speed and flag of a skill clip on a model's
 * animator. The fixture puts a SpriteAnimator and a ViewAnimationController on one scene object
 * and links them. A test adds its clips, calls Init() on the controller, then feeds it actions or
 * direct calls and reads the outcome back from the animator's parameters or current clip. Timing
 * comes either from StagedAction, whose fields a test sets by hand, or from real actions
 * initialised with their records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "battle/abilities/actions/create_area_action.h"
#include "battle/abilities/actions/create_generator_action.h"
#include "battle/abilities/actions/create_projectile_action.h"
#include "battle/abilities/actions/iaction.h"
#include "battle/view/actor/sprite_animator.h"
#include "battle/view/actor/view_animation_controller.h"
#include "data/battle_records/actions/action_info.h"
#include "data/battle_records/actions/action_kinds.h"
#include "platform/render/bitmap.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using QARVO::Play::Actor::SpriteAnimator;
using QARVO::Play::Actor::SpriteClip;
using QARVO::Play::Actor::ViewAnimationController;

// An action that only reports its record, state and active time.
class StagedAction : public QARVO::Play::Action::IActiveAction {
public:
    const ActionInfo* Info() const override { return &info; }
    ActionStateType State() const override { return state; }
    int32_t InvokeCount() const override { return 0; }
    int32_t Index() const override { return 0; }
    float PassedTime() const override { return 0; }
    ::SkillComponent* SkillComponent() const override { return nullptr; }
    int32_t ActionContainerIndex() const override { return 1; }
    bool CanNextSequentialAction(float) const override { return false; }
    void Init(ActorEntity*, std::shared_ptr<QARVO::Play::Action::ActionContext>, const ActionInfo*, int32_t) override {}
    void InitContext(std::shared_ptr<QARVO::Play::Action::ActionContext>) override {}
    void InitCallback(StateCallback) override {}
    bool Available() const override { return true; }
    bool ActionDone() const override { return false; }
    void Start(bool) override {}
    void IncreaseInvokeCount(bool) override {}
    void Stop() override {}
    void Update(float) override {}
    // The wind-up is read from the record while the active time is a field of its own, so a test
    // can set the two parts of the clip's fitted length separately.
    float StartTime() const override { return info.ActionStartTime; }
    float ActiveTime() const override { return activeTime; }
    float WholeActiveTime() const override { return activeTime; }
    float WholePassedTime() const override { return 0; }

    CreateBuffToTargetBuffActionInfo info;
    ActionStateType state = ActionStateType::Ready;
    float activeTime = 0.8f;
};

// A clip of `frames` one-pixel frames at 10 frames a second.
SpriteClip ClipOf(const char* name, int frames, bool loop) {
    SpriteClip clip{name, {}, 10, loop};
    // Only the number of frames and the rate give a clip its length, so blank one-pixel bitmaps
    // will do: 15 frames at 10 a second make 1.5 s.
    for (int i = 0; i < frames; ++i) clip.Frames.push_back(platform::SpriteFrame::WholeBitmap(name, platform::Bitmap::Create(1, 1)));
    return clip;
}

class AnimationDriverTest : public ::testing::Test {
protected:
    AnimationDriverTest() {
        platform::SceneObject& object = platform::SceneObject::Create("model");
        animator = &object.AddComponent<SpriteAnimator>();
        driver = &object.AddComponent<ViewAnimationController>();
        driver->SetAnimator(animator);
    }

    // Being a member, the loop is constructed before the constructor body creates the scene
    // object, and it is destroyed after that body's work is long done.
    platform::GameLoop loop;
    SpriteAnimator* animator = nullptr;
    ViewAnimationController* driver = nullptr;
};

TEST_F(AnimationDriverTest, ASkillClipIsFittedToTheActionAndItsFlagHeldWhileItRuns) {
    animator->AddClip(ClipOf("Idle", 2, true));
    animator->AddClip(ClipOf("Skill_02", 15, false));
    driver->Init();
    StagedAction action;
    action.info.AnimationType = AnimationType::Skill_02;
    action.info.ActionStartTime = 0.2f;
    driver->SetActionState(action);
    // The clip lasts 15 / 10 = 1.5 s and the action 0.2 + 0.8 = 1.0 s, so the clip must play at
    // 1.5 / 1.0 = 1.5 to end together with the action.
    EXPECT_FLOAT_EQ(animator->GetFloat("WholeActive"), 1.5f);
    EXPECT_TRUE(animator->GetBool("Skill_02"));
    // The flag is already up from Ready and has to survive each of these states, Finish included;
    // only the move to CoolTime below may lower it.
    for (ActionStateType state : {ActionStateType::Start, ActionStateType::Active, ActionStateType::End, ActionStateType::Finish}) {
        action.state = state;
        driver->SetActionState(action);
        EXPECT_TRUE(animator->GetBool("Skill_02"));
    }
    action.state = ActionStateType::CoolTime;
    driver->SetActionState(action);
    EXPECT_FALSE(animator->GetBool("Skill_02"));
}

// The kinds whose active phase is not the record's active time: a volley of projectiles or a run of
// generators lasts its intervals beyond the designed time, an all-at-once area only its designed
// time around the moment it is placed. Each starts with a 0.2 s wind-up and lasts 0.8 s in all
// after it, so the 1.5 s clip plays at 1.5.
TEST_F(AnimationDriverTest, EveryKindFitsTheClipToItsWindUpAndWholeActiveTime) {
    animator->AddClip(ClipOf("Skill_02", 15, false));
    driver->Init();
    CreateAreaActionInfo area;
    area.ActionActiveTime = 0.8f;
    area.InvokeTiming = 0.25f;
    CreateProjectileActionInfo volley;
    volley.ActionActiveTime = 0.5f;
    volley.InvokeTiming = 0.5f;
    // Three shots add two intervals to the designed time, not three: 0.5 + 2 * 0.15 = 0.8 s.
    // Counting a third would give 0.95 s and a speed of about 1.3.
    volley.ProjectileProcedure.ShotEvents.resize(3);
    for (ActionProperty::ShotEvent& shot : volley.ProjectileProcedure.ShotEvents) shot.IntervalTime = 0.15f;
    CreateGeneratorActionInfo generators;
    generators.ActionActiveTime = 0.6f;
    // Two events add one delay: 0.6 + 0.2 = 0.8 s, the same total as the other kinds.
    generators.GeneratorEvents.resize(2);
    for (ActionProperty::GenerateEvent& event : generators.GeneratorEvents) event.PostDelay = 0.2f;

    QARVO::Play::Action::CreateAreaAction areaAction(0, area);
    QARVO::Play::Action::CreateProjectileAction volleyAction(0, volley);
    QARVO::Play::Action::CreateGeneratorAction generatorAction(0, generators);
    const std::vector<std::pair<ActiveActionInfo*, QARVO::Play::Action::AbstractActiveAction*>> kinds{
        {&area, &areaAction}, {&volley, &volleyAction}, {&generators, &generatorAction}};
    for (const auto& [info, action] : kinds) {
        SCOPED_TRACE(typeid(*action).name());
        info->AnimationType = AnimationType::Skill_02;
        info->ActionStartTime = 0.2f;
        // The kinds share one animator and expect the same speed, so the value left by the kind
        // before is wiped; otherwise it would pass for this kind's result.
        animator->SetFloat("WholeActive", 0);
        // Init receives the record after its animation type and wind-up are filled in, since the
        // actions were constructed before those were set.
        action->Init(nullptr, nullptr, info, 1);
        action->Start(true);
        ASSERT_EQ(action->State(), ActionStateType::Ready);
        driver->SetActionState(*action);
        EXPECT_FLOAT_EQ(animator->GetFloat("WholeActive"), 1.5f);
        EXPECT_TRUE(animator->GetBool("Skill_02"));
    }
}

// With no Skill_01 clip there is no length to divide by the action's time, so the speed falls back
// to the neutral 1.
TEST_F(AnimationDriverTest, AModelWithoutTheSkillsClipPlaysItAtItsOwnPace) {
    animator->AddClip(ClipOf("Idle", 2, true));
    driver->Init();
    StagedAction action;
    action.info.AnimationType = AnimationType::Skill_01;
    driver->SetActionState(action);
    EXPECT_FLOAT_EQ(animator->GetFloat("WholeActive"), 1);
}

// A model with no clips has nothing to play, so these calls must neither fail nor leave a flag
// raised. SetHit and PlayVictory have no check of their own: getting past them is the test.
TEST_F(AnimationDriverTest, AModelWithoutClipsIgnoresStunSkillHitAndPoses) {
    driver->Init();
    driver->SetStun(true);
    driver->SetSkill(AnimationType::Skill_01, true);
    driver->SetHit();
    driver->PlayVictory();
    EXPECT_FALSE(animator->GetBool("Stun"));
    EXPECT_FALSE(animator->GetBool("Skill_01"));
}

TEST_F(AnimationDriverTest, AHitPlaysOnceAndTheIdleClipComesBack) {
    animator->AddClip(ClipOf("Idle", 2, true));
    animator->AddClip(ClipOf("Hit", 2, false));
    driver->Init();
    loop.RunFrames(1, 0.1);
    EXPECT_EQ(animator->CurrentClip(), "Idle");
    driver->SetHit();
    loop.RunFrames(1, 0.1);
    EXPECT_EQ(animator->CurrentClip(), "Hit");
    // The hit clip lasts 2 / 10 = 0.2 s and does not loop, so four more frames of 0.1 s take the
    // animator well past its end.
    loop.RunFrames(4, 0.1);
    EXPECT_EQ(animator->CurrentClip(), "Idle");
}

}  // namespace
