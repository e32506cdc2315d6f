/*
 * Runs a ScreenEffect in a game loop with a small animator and counts the OnScreenEffectFadeIn
 * events it sends. FadeController supplies a half-second fade-out clip and FadeListener does the
 * counting. The test moves in steps of 0.1 s so that its checks fall before and after the clip's
 * end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/view/effect/controller/screen_effect.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator_controller.h"
#include "platform/scene/game_loop.h"

namespace {

using QARVO::EventDisp::EventDispatcher;
using QARVO::EventDisp::EventDpType;
using QARVO::Play::Effect::Controller::ScreenEffect;

class FadeListener : public QARVO::EventDisp::EventSubscriber {
public:
    FadeListener() { EventDispatcher::Instance().Register(*this); }
    // The dispatcher is reached statically and outlives the listener, so it must not keep a
    // reference to it.
    ~FadeListener() override { EventDispatcher::Instance().Unregister(*this); }
    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        // One list serves every listener, since the handler captures nothing and gets its listener
        // as self.
        static const QARVO::EventDisp::EventHandlerList handlers = QARVO::EventDisp::EventHandlerList().On(
            EventDpType::OnScreenEffectFadeIn,
            [](FadeListener& self, const std::shared_ptr<QARVO::EventDisp::EventParamType>&) { ++self.heard; });
        return handlers;
    }
    int heard = 0;
};

// The clip's single key holds the scale at 1, so it serves only to give the fade-out state a
// length. Idle has no clip.
std::shared_ptr<const platform::AnimatorController> FadeController() {
    const auto clip = std::make_shared<const platform::AnimationClip>(platform::AnimationClip::FromJson(
        "Fade", R"({"length": 0.5, "loop": false, "tracks": [{"property": "Scale", "keys": [{"time": 0, "value": [1, 1]}]}]})",
        "test"));
    return platform::AnimatorController::FromJson(
        "ScreenFade", R"({"parameters": {"DoFadeIn": false}, "states": [{"name": "Idle"}, {"name": "ScreenEffect_FadeOut", "clip": "Fade"}]})",
        "test", [clip](const std::string&) { return clip; });
}

TEST(ScreenEffect, AnnouncesTheFadeInOnceEachTimeTheFadeOutHasPlayedThrough) {
    platform::GameLoop loop;
    FadeListener listener;
    platform::SceneObject& object = platform::SceneObject::Create("Screen");
    auto& animator = object.AddComponent<platform::Animator>();
    animator.SetController(FadeController());
    auto& fade = object.AddComponent<ScreenEffect>();
    fade.SetAnimator(&animator);
    loop.RunFrames(3, 0.1);
    EXPECT_EQ(listener.heard, 1) << "not fading: announced once";
    fade.FadeOut();
    EXPECT_FALSE(animator.GetBool("DoFadeIn"));
    // This is 0.3 s of the 0.5 s clip; five more frames make 0.8 s. The count then rises by one,
    // not by one for each frame after the end.
    loop.RunFrames(3, 0.1);
    EXPECT_EQ(listener.heard, 1) << "the fade-out is still playing";
    loop.RunFrames(5, 0.1);
    EXPECT_EQ(listener.heard, 2);
    fade.FadeIn();
    EXPECT_TRUE(animator.GetBool("DoFadeIn"));
}

}  // namespace
