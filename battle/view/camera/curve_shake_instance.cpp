/*
 * Steps one curve shake through time: UpdateShake moves the clock and the state, while the
 * Evaluate methods only read the curves and can be sampled at any time without disturbing
 * playback.
 */
#include "battle/view/camera/curve_shake_instance.h"

#include <algorithm>
#include <utility>

namespace QARVO::Play::View {

CurveShakeInstance::CurveShakeInstance(platform::AnimationCurve posCurveX, platform::AnimationCurve posCurveY,
                                       platform::AnimationCurve rotCurveZ)
    : _posCurveX(std::move(posCurveX)), _posCurveY(std::move(posCurveY)), _rotCurveZ(std::move(rotCurveZ)) {
    _endTime = std::max({GetEndTime(_posCurveX), GetEndTime(_posCurveY), GetEndTime(_rotCurveZ)});
}

float CurveShakeInstance::GetEndTime(const platform::AnimationCurve& curve) {
    return curve.keys.size() < 2 ? 0.0f : curve.keys.back().time;
}

ShakeOffset CurveShakeInstance::UpdateShake(float dt) {
    _currentTime += dt;
    // Past the end the time is held at the last key, so a long frame cannot overshoot: with an end
    // of 0.5, a time of 0.7 is read as 0.5.
    if (_currentTime > _endTime) {
        _currentTime = _endTime;
        _currentState = ShakeState::Inactive;
    }
    return Evaluate(_currentTime);
}

ShakeOffset CurveShakeInstance::Evaluate(float time) const { return {EvaluatePosition(time), EvaluateRotation(time)}; }

// A curve without keys evaluates to 0, so a missing curve adds nothing.
platform::Vector3 CurveShakeInstance::EvaluatePosition(float time) const {
    return {_posCurveX.Evaluate(time), _posCurveY.Evaluate(time), 0};
}

platform::Vector3 CurveShakeInstance::EvaluateRotation(float time) const { return {0, 0, _rotCurveZ.Evaluate(time)}; }

// The curves and the end time stay, so an ended instance can play again in full.
void CurveShakeInstance::Reset() {
    _currentState = ShakeState::FadingIn;
    _deleteOnInactive = true;
    _currentTime = 0;
}

}  // namespace QARVO::Play::View
