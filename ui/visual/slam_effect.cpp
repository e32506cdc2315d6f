/*
 * Builds the slam as a timeline for the caller to play. GetSequence first resolves the canvas
 * group of the current scale target, then AppendSteps adds delay, swell, drop with fade, shake and
 * closing delay, in that order. In child mode these steps are repeated for each active child, one
 * after another: with the default durations a child takes 0.3 + 0.1 + 0.2 = 0.6 seconds, so three
 * take 1.8.
 */
#include "ui/visual/slam_effect.h"

#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"

namespace UI {

void SlamEffect::Init() {
    if (_isInit) return;
    _isInit = true;
    if (platform::RectTransform* target = _scaleTarget.Get()) {
        _scaleCanvasGroup = platform::Ref<platform::CanvasGroup>(target->Owner().GetComponent<platform::CanvasGroup>());
    }
}

void SlamEffect::SetTarget(platform::RectTransform* scale, platform::RectTransform* shake) {
    _scaleTarget = platform::Ref<platform::RectTransform>(scale);
    _shakeTarget = platform::Ref<platform::RectTransform>(shake);
    // The next GetSequence must look up the canvas group of the new target, not reuse the old one.
    _isInit = false;
}

platform::Sequence SlamEffect::GetSequence() {
    Init();
    platform::Sequence sequence = platform::NewSequence();
    platform::RectTransform* target = _scaleTarget.Get();
    if (_isChildTarget && target) {
        for (platform::SceneObject* child : target->Owner().Children()) {
            if (!child->ActiveSelf()) continue;
            AppendSteps(sequence, child->GetComponent<platform::RectTransform>(), child->GetComponent<platform::CanvasGroup>());
        }
    } else {
        AppendSteps(sequence, target, _scaleCanvasGroup.Get());
    }
    return sequence;
}

void SlamEffect::AppendSteps(platform::Sequence& sequence, platform::RectTransform* scaleTarget, platform::CanvasGroup* group) {
    if (_delay != 0) sequence.AppendInterval(_delay);
    if (scaleTarget) {
        platform::SceneObject& object = scaleTarget->Owner();
        // The x scale stands for the whole object and is the value it drops back to: 0.5 with a
        // factor of 1.2 swells to 0.6 and returns to 0.5.
        const float scale = object.GetTransform().LocalScale().x;
        sequence.Append(platform::ScaleTo(object, scale * _scaleUpValue, _scaleUpDuration).SetEase(platform::Ease::InQuad));
        sequence.Append(platform::ScaleTo(object, scale, _scaleDownDuration).SetEase(platform::Ease::InQuad));
        if (group) {
            // Set while building, not as a step, so the target already has its starting alpha
            // during the delay and the swell.
            group->SetAlpha(_scaleFadeBegin);
            sequence.Join(platform::FadeTo(*group, _scaleFadeEnd, _scaleDownDuration));
        }
    }
    if (platform::RectTransform* shake = _shakeTarget.Get()) {
        sequence.Append(platform::ShakeAnchorPos(*shake, _shakeDuration, _shakeStrength, _shakeVibrato, _shakeRandomness, true));
    }
    if (_postDelay > 0) sequence.AppendInterval(_postDelay);
}

}  // namespace UI
