/*
 * Checks the animation files under the real content root, then plays one of the controllers. The
 * first test walks the controller and clip files of the "anim" label and loads each one by its
 * bare stem. The fixture tests attach an Animator to a scene object, choose a controller by name
 * or through a UI template, and run frames to see state, alpha and logging.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/anim/animation_data_error.h"
#include "platform/anim/animator_assets.h"
#include "platform/assets/content_root.h"
#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/templates/ui_template.h"
#include "tests/platform/anim/anim_fixture.h"

using namespace platform;
using namespace anim_test;

namespace {

TEST(ContentAnimators, EveryControllerAndClipFileLoads) {
    const auto shared = std::make_shared<AssetStore>(ContentRoot());
    const AssetStore& store = *shared;
    const auto controllers = store.FilesOfLabel("anim", AnimatorControllerFile::kExtensions);
    const auto clips = store.FilesOfLabel("anim", AnimationClipFile::kExtensions);
    ASSERT_TRUE(controllers.has_value());
    // At least one controller must exist, or the loop below would pass without checking anything;
    // the clip list has no such demand.
    ASSERT_FALSE(controllers->empty());
    for (const auto& file : *controllers) {
        // A fresh capture for each file ties a logged error to the file that caused it.
        ScopedLogCapture log;
        EXPECT_NE(LoadAnimatorController(store, file.stem().string()), nullptr) << file;
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << file;
    }
    ASSERT_TRUE(clips.has_value());
    for (const auto& file : *clips) {
        // A bare stem finds nothing when two files of the kind share it, so a duplicate clip name
        // in the content fails here as well.
        const auto clip = store.LoadAsset<AnimationClipFile>(file.stem().string());
        ASSERT_NE(clip, nullptr) << file;
        EXPECT_NO_THROW(AnimationClip::FromJson(clip->Name(), clip->Text(), file.string())) << file;
    }
}

class ContentAnimator : public AnimTest {};

TEST_F(ContentAnimator, TheRewardPopupControllerTellsItsStartClipsLength) {
    Animator& animator = SceneObject::Create("RewardPopup").AddComponent<Animator>();
    animator.SetControllerByName("RewardPopup");
    ASSERT_NE(animator.Controller(), nullptr);
    const auto lengths = animator.ClipLengths();
    ASSERT_TRUE(lengths.has_value());
    EXPECT_FLOAT_EQ(lengths->at("RewardPopup_Start"), 0.6f);
    EXPECT_TRUE(animator.Play("Play"));
    // Seven frames of 0.1 s make 0.7 s, enough to run past the 0.6 s start clip and leave the
    // "Play" state.
    loop.RunFrames(7, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "End");
}

TEST_F(ContentAnimator, ATemplateNamesTheAnimatorAndItsController) {
    const auto popup = UiTemplate::Parse("AnimatedPopup", R"({"name": "Popup", "components": [
        {"type": "CanvasGroup"}, {"type": "Animator", "controller": "RewardPopup", "unscaledTime": true}]})");
    ASSERT_NE(popup, nullptr);
    Animator* animator = popup->Instantiate<Animator>(nullptr);
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->ControllerName(), "RewardPopup");
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // With the time scale at 0, scaled time stands still, so the alpha can move only if the
    // template's unscaledTime setting reached the animator.
    loop.GetClock().SetTimeScale(0);
    animator->Play("Play");
    loop.RunFrames(1, 0.125);
    EXPECT_NEAR(animator->Owner().GetComponent<CanvasGroup>()->Alpha(), 0.5f, 1e-5f) << "it runs on unscaled time";
}

TEST_F(ContentAnimator, AnAddressThatDoesNotLoadLeavesNoController) {
    // The capture has to exist before the name is set, because the message is logged during that
    // call; the failure shows as a null controller and not as an exception.
    ScopedLogCapture log;
    Animator& animator = SceneObject::Create("x").AddComponent<Animator>();
    animator.SetControllerByName("NoSuchController");
    EXPECT_EQ(animator.Controller(), nullptr);
    EXPECT_TRUE(log.Contains("There is no animator controller \"NoSuchController\""));
}

}  // namespace
