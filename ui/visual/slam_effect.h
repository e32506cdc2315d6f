#pragma once

#include "platform/scene/ref.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "ui/visual/i_tween_effect.h"

namespace UI {

// A slam: the target swells and drops back while it fades in, then a second target shakes. Used by
// level displays, rank-ups and result stars, which append the sequence to their own.
class SlamEffect : public ITweenEffect {
public:
    // A new sequence each call, from the targets' scales as they are now.
    platform::Sequence GetSequence() override;
    void SetTarget(platform::RectTransform* scale, platform::RectTransform* shake);
    float ScaleDownDuration() const { return _scaleDownDuration; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        ITweenEffect::DeclareFields(fields);
        fields.Value("_isChildTarget", &SlamEffect::_isChildTarget)
            .Reference("_scaleTarget", &SlamEffect::_scaleTarget)
            .Reference("_shakeTarget", &SlamEffect::_shakeTarget)
            .Value("_scaleUpDuration", &SlamEffect::_scaleUpDuration)
            .Value("_scaleDownDuration", &SlamEffect::_scaleDownDuration)
            .Value("_scaleUpValue", &SlamEffect::_scaleUpValue)
            .Value("_scaleFadeBegin", &SlamEffect::_scaleFadeBegin)
            .Value("_scaleFadeEnd", &SlamEffect::_scaleFadeEnd)
            .Value("_shakeDuration", &SlamEffect::_shakeDuration)
            .Value("_shakeStrength", &SlamEffect::_shakeStrength)
            .Value("_shakeVibrato", &SlamEffect::_shakeVibrato)
            .Value("_shakeRandomness", &SlamEffect::_shakeRandomness)
            .Value("_delay", &SlamEffect::_delay)
            .Value("_postDelay", &SlamEffect::_postDelay);
    }

private:
    void Init();
    void AppendSteps(platform::Sequence& sequence, platform::RectTransform* scaleTarget, platform::CanvasGroup* group);

    bool _isChildTarget = false;
    platform::Ref<platform::RectTransform> _scaleTarget;
    platform::Ref<platform::RectTransform> _shakeTarget;
    float _scaleUpDuration = 0.3f;
    float _scaleDownDuration = 0.1f;
    float _scaleUpValue = 1.2f;
    float _scaleFadeBegin = 0;
    float _scaleFadeEnd = 1;
    float _shakeDuration = 0.2f;
    float _shakeStrength = 10;
    int32_t _shakeVibrato = 40;
    float _shakeRandomness = 0;
    float _delay = 0;
    float _postDelay = 0;
    bool _isInit = false;
    platform::Ref<platform::CanvasGroup> _scaleCanvasGroup;
};

}  // namespace UI
