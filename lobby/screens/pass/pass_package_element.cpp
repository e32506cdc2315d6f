/*
 * Runs one banner of the pass carousel: its tap, its frame colour and its fades. The owner
 * supplies the tap action through Init and uses ResetFade, FadeIn and FadeOut to switch banners.
 * The fades share _fade, and each of these calls kills the previous one first, so two never drive
 * the alpha at once.
 */
#include "lobby/screens/pass/pass_package_element.h"

#include "platform/tween/ui_tweens.h"
#include "ui/visual/color_constant.h"

namespace QARVO::Lobby::MainView {

void PassPackageElement::Awake() {
    if (platform::Button* button = _button.Get()) {
        button->onClick.AddListener([this] {
            // _onClick is read at the time of the tap, so Init may run before or after Awake, and
            // a tap without an action does nothing.
            if (_onClick) _onClick();
        });
    }
}

void PassPackageElement::OnDestroy() {
    if (platform::Button* button = _button.Get()) button->onClick.RemoveAllListeners();
}

bool PassPackageElement::IsActiveRedDot() const {
    const RedDot::RedDotView* view = _redDotView.Get();
    return view != nullptr && view->IsLit();
}

void PassPackageElement::Init(std::function<void()> onClick) { _onClick = std::move(onClick); }

void PassPackageElement::Show() {
    // The colour is a snapshot of the badge, so Show must be called again after the badge changes.
    if (platform::Image* frame = _frameImage.Get()) frame->SetColor(IsActiveRedDot() ? UI::ColorConstant::UniqueColor : UI::ColorConstant::White());
}

void PassPackageElement::ResetFade(float alpha) {
    _fade.Kill();
    _canvasGroup->SetAlpha(alpha);
}

platform::Tween PassPackageElement::FadeIn() {
    _fade.Kill();
    _fade = platform::FadeTo(*_canvasGroup, 1, kFadeSeconds).SetEase(platform::Ease::OutQuad).SetTarget(*this);
    return _fade;
}

platform::Tween PassPackageElement::FadeOut(std::function<void()> onComplete) {
    _fade.Kill();
    // The completion callback goes through this reference instead of this, so it can tell whether
    // the banner still exists when the fade ends.
    platform::Ref<PassPackageElement> alive(this);
    _fade = platform::FadeTo(*_canvasGroup, 0, kFadeSeconds)
                .SetEase(platform::Ease::InQuad)
                .SetTarget(*this)
                .OnComplete([alive, onComplete = std::move(onComplete)] {
                    if (PassPackageElement* element = alive.Get()) element->Owner().SetActive(false);
                    if (onComplete) onComplete();
                });
    return _fade;
}

}  // namespace QARVO::Lobby::MainView
