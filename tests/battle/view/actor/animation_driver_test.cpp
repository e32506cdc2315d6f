#include <gtest/gtest.h>

#include <memory>

#include "battle/abilities/actions/iaction.h"
#include "battle/abilities/records/actions/action_info.h"
#include "battle/abilities/records/actions/action_kinds.h"
#include "battle/view/actor/sprite_animator.h"
#include "battle/view/actor/view_animation_controller.h"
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
    float ActiveTime() const override { return activeTime; }
    float WholePassedTime() const override { return 0; }

    CreateBuffToTargetBuffActionInfo info;
    ActionStateType state = ActionStateType::Ready;
    float activeTime = 0.8f;
};

// A clip of `frames` one-pixel frames at 10 frames a second.
SpriteClip ClipOf(const char* name, int frames, bool loop) {
    SpriteClip clip{name, {}, 10, loop};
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
    EXPECT_FLOAT_EQ(animator->GetFloat("WholeActive"), 1.5f);
    EXPECT_TRUE(animator->GetBool("Skill_02"));
    for (ActionStateType state : {ActionStateType::Start, ActionStateType::Active, ActionStateType::End, ActionStateType::Finish}) {
        action.state = state;
        driver->SetActionState(action);
        EXPECT_TRUE(animator->GetBool("Skill_02"));
    }
    action.state = ActionStateType::CoolTime;
    driver->SetActionState(action);
    EXPECT_FALSE(animator->GetBool("Skill_02"));
}

TEST_F(AnimationDriverTest, AModelWithoutTheSkillsClipPlaysItAtItsOwnPace) {
    animator->AddClip(ClipOf("Idle", 2, true));
    driver->Init();
    StagedAction action;
    action.info.AnimationType = AnimationType::Skill_01;
    driver->SetActionState(action);
    EXPECT_FLOAT_EQ(animator->GetFloat("WholeActive"), 1);
}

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
    loop.RunFrames(4, 0.1);
    EXPECT_EQ(animator->CurrentClip(), "Idle");
}

}  // namespace
