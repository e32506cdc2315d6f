#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/abilities/records/effects/curve_shake_info.h"
#include "platform/anim/animation_curve.h"
#include "platform/scene/component.h"
#include "platform/scene/vector3.h"

class GameLogicInfo;

namespace QARVO::Play::View {

// One replay of three designed curves (x and y offset, turn about z in degrees) until the last key of
// the longest; the update that reaches that time still gives the curves' end values, the next one
// removes it.
class CurveShakeInstance {
public:
    CurveShakeInstance(platform::AnimationCurve posCurveX, platform::AnimationCurve posCurveY, platform::AnimationCurve rotCurveZ);

    static float GetEndTime(const platform::AnimationCurve& curve);
    std::pair<platform::Vector3, platform::Vector3> UpdateShake(float dt);
    platform::Vector3 EvaluatePosition(float time) const;
    platform::Vector3 EvaluateRotation(float time) const;
    bool Inactive() const { return _inactive; }
    float EndTime() const { return _endTime; }

private:
    platform::AnimationCurve _posCurveX;
    platform::AnimationCurve _posCurveY;
    platform::AnimationCurve _rotCurveZ;
    float _endTime = 0;
    float _currentTime = 0;
    bool _inactive = false;
};

// The battle camera's shakes, summed on top of its rest pose every frame on engine time (a lowered
// engine time scale stretches them, the play speed does not). A new shake replaces the running ones.
class CameraShake : public platform::Component {
public:
    void Awake() override;
    void Update() override;

    // Entry `idx` of the kill, skill or ultimate list; -1 picks one at random.
    void Shake(int idx);
    void SkillShake(int idx);
    void UltSkillShake(int idx);
    // Entry `idx` of the boss list; -1 picks one only when `forceOn` is set.
    void BossShake(int idx, bool forceOn);

    void StartShake(const CurveShakeInfo& info);
    void StopAll();
    size_t Running() const { return _shakeInstances.size(); }

private:
    void Play(const std::vector<CurveShakeInfo>& list, int idx);

    std::shared_ptr<const ::GameLogicInfo> _gameLogicInfo;
    std::vector<CurveShakeInstance> _shakeInstances;
    platform::Vector3 _originPosition{};
    platform::Vector3 _originRotation{};
};

}  // namespace QARVO::Play::View
