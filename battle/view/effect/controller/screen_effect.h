#pragma once

#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/field_need.h"

namespace QARVO::Play::Effect::Controller {

// A full-screen fade driven by its animator's "ScreenEffect_FadeOut" state and "DoFadeIn" flag; it
// announces OnScreenEffectFadeIn once each time the fade-out has played through.
// Templates name it "ScreenEffect" and set "_screenFadeInOutAnimator" to the animator's node.
class ScreenEffect : public platform::Component {
public:
    static constexpr const char* kFadeOutState = "ScreenEffect_FadeOut";
    static constexpr const char* kFadeInFlag = "DoFadeIn";

    void SetAnimator(platform::Animator* animator) { _screenFadeInOutAnimator = animator; }
    void FadeOutAndIn();
    void FadeOut();
    void FadeIn();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_screenFadeInOutAnimator", &ScreenEffect::_screenFadeInOutAnimator);
    }

protected:
    void Update() override;

private:
    platform::Ref<platform::Animator> _screenFadeInOutAnimator;
    bool _fadeInDone = false;
};

}  // namespace QARVO::Play::Effect::Controller
