#pragma once

#include "battle/view/camera/i_shake_instance.h"
#include "platform/anim/animation_curve.h"

namespace QARVO::Play::View {

// One replay of three designed curves over seconds (x and y offset, turn about z in degrees) until the
// last key of the longest. The update that reaches that time still gives the curves' end values; the
// controller drops it on the next one. Fades do not apply to it.
class CurveShakeInstance : public IShakeInstance {
public:
    CurveShakeInstance(platform::AnimationCurve posCurveX, platform::AnimationCurve posCurveY, platform::AnimationCurve rotCurveZ);

    ShakeState CurrentState() const override { return _currentState; }
    bool DeleteOnInactive() const override { return _deleteOnInactive; }
    void StartFadeIn(float /*time*/) override {}
    void StartFadeOut(float /*time*/) override {}
    ShakeOffset UpdateShake(float dt) override;

    ShakeOffset Evaluate(float time) const;
    platform::Vector3 EvaluatePosition(float time) const;
    platform::Vector3 EvaluateRotation(float time) const;
    // Back to its start: playing again from time 0.
    void Reset();
    // The time of the curve's last key; 0 for a curve of fewer than two keys.
    static float GetEndTime(const platform::AnimationCurve& curve);
    float EndTime() const { return _endTime; }

private:
    ShakeState _currentState = ShakeState::FadingIn;
    bool _deleteOnInactive = true;
    platform::AnimationCurve _posCurveX;
    platform::AnimationCurve _posCurveY;
    platform::AnimationCurve _rotCurveZ;
    float _endTime = 0;
    float _currentTime = 0;
};

}  // namespace QARVO::Play::View
