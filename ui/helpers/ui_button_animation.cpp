/*
 * Scales an object on press and release and plays a sound on click. Awake stores the resting
 * scale, the pointer handlers start a routine towards the pressed or resting scale, and enabling
 * or disabling drops that routine and snaps back to rest. One routine handle is shared by all of
 * these, so at most one animation drives the scale.
 */
#include "ui/helpers/ui_button_animation.h"

#include <algorithm>

#include "platform/scene/game_loop.h"
#include "ui/widgets/ui_sound_helper.h"

namespace UI {
namespace {

platform::Vector3 Lerp(platform::Vector3 from, platform::Vector3 to, float t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

}  // namespace

void UIButtonAnimation::Awake() {
    _button = platform::Ref<platform::Button>(GetComponent<platform::Button>());
    normalScale = Owner().GetTransform().LocalScale();
}

void UIButtonAnimation::OnEnable() { ResetScale(); }
void UIButtonAnimation::OnDisable() { ResetScale(); }

void UIButtonAnimation::ResetScale() {
    // Stopped before the scale is set, since a routine still running would overwrite it on its
    // next frame.
    StopRoutine(scaleRoutine_);
    scaleRoutine_ = {};
    Owner().GetTransform().SetLocalScale(normalScale);
}

void UIButtonAnimation::OnPointerDown(platform::PointerEventData&) { ScaleTowards({_pressedScale.x, _pressedScale.y, 1}); }
void UIButtonAnimation::OnPointerUp(platform::PointerEventData&) { ScaleTowards(normalScale); }

void UIButtonAnimation::OnPointerClick(platform::PointerEventData&) {
    const platform::Button* button = _button.Get();
    if (button && !button->IsInteractable()) return;
    UISoundHelper::PlayAndForget(OverrideSoundId.empty() ? UISoundHelper::ButtonClickId() : OverrideSoundId);
}

void UIButtonAnimation::ScaleTowards(platform::Vector3 target) {
    // Replaces an animation that is still running. The new one starts from the scale reached so
    // far, so a quick release does not jump.
    StopRoutine(scaleRoutine_);
    scaleRoutine_ = StartRoutine(ScaleRoutine(target));
}

platform::FrameRoutine UIButtonAnimation::ScaleRoutine(platform::Vector3 target) {
    platform::Transform& transform = Owner().GetTransform();
    const platform::Vector3 from = transform.LocalScale();
    float elapsed = 0;
    while (elapsed < duration) {
        // Halfway through a press from 1 to 0.9, at 0.0375 of 0.075 seconds, this gives 0.95. With
        // a duration of zero the loop is skipped, so nothing is divided by zero.
        transform.SetLocalScale(Lerp(from, target, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        elapsed += platform::GameLoop::Current().GetClock().DeltaTime();
        co_yield platform::WaitNextFrame{};
    }
    // The loop ends once elapsed reaches duration, without drawing the end value, so it is set
    // here exactly.
    transform.SetLocalScale(target);
}

}  // namespace UI
