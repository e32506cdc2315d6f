/*
 * Turns fade requests into animator calls and polls the animator each Update to learn when the
 * fade-out is over, with _fadeInDone keeping the message from being sent again on later frames.
 */
#include "battle/view/effect/controller/screen_effect.h"

#include "foundation/event_disp/event_dispatcher.h"

namespace QARVO::Play::Effect::Controller {

void ScreenEffect::FadeOutAndIn() {
    if (auto* animator = _screenFadeInOutAnimator.Get()) animator->Play(kFadeOutState);
}

void ScreenEffect::FadeOut() {
    if (auto* animator = _screenFadeInOutAnimator.Get()) {
        // Cleared before the state is played, so a flag left true by an earlier FadeIn does not
        // carry over into this fade.
        animator->SetBool(kFadeInFlag, false);
        animator->Play(kFadeOutState);
    }
}

void ScreenEffect::FadeIn() {
    if (auto* animator = _screenFadeInOutAnimator.Get()) animator->SetBool(kFadeInFlag, true);
}

void ScreenEffect::Update() {
    platform::Animator* animator = _screenFadeInOutAnimator.Get();
    if (!animator) return;
    // A normalized time below 1 means the first pass of the state is still running; this re-arms
    // the message for when it ends.
    if (animator->IsInState(kFadeOutState) && animator->NormalizedTime() < 1) {
        _fadeInDone = false;
        return;
    }
    if (_fadeInDone) return;
    _fadeInDone = true;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnScreenEffectFadeIn);
}

}  // namespace QARVO::Play::Effect::Controller
