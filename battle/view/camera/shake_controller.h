#pragma once

#include <memory>
#include <vector>

#include "battle/view/camera/i_shake_instance.h"
#include "foundation/random/fixed_seed_random.h"
#include "platform/anim/animation_curve.h"
#include "platform/scene/ref.h"
#include "platform/scene/vector3.h"

namespace platform {
class Component;
class Transform;
}  // namespace platform

namespace QARVO::Play::View {

// Sums the offsets of the running shakes on top of a transform's rest pose, once per frame, on engine
// time (a lowered engine time scale stretches a shake, the play speed does not). Shakes start through
// frame routines on the host component and end with it. Noise shakes draw their start point from
// `random`, so a seeded controller shakes the same way every run.
class ShakeController {
public:
    ShakeController(platform::Component& routineHost, Utill::RandomLib::FixedSeedRandom random);

    bool ShakePosition = true;
    bool WorldAxis = false;
    bool ShakeRotation = true;

    // Replays three curves (each may have no keys) to the end of the longest.
    void StartShake(const platform::AnimationCurve& posCurveX, const platform::AnimationCurve& posCurveY,
                    const platform::AnimationCurve& rotCurveZ);
    void StartShake(std::shared_ptr<IShakeInstance> shakeInstance);
    // A noise shake of strength `scale` and noise speed `speed`, starting after `delay` seconds; a
    // duration of 0 or less sustains until StartFadeOut is called on the instance. Returns the instance
    // (nullptr without a target).
    std::shared_ptr<IShakeInstance> StartShake(float duration, float fadeInTime, float fadeOutTime, float scale, float delay,
                                               float speed, platform::Vector3 positionInfluence, platform::Vector3 rotationInfluence);
    // Drops every running shake and puts the target back to rest; starts still waiting out their delay
    // go on.
    void StopAll();
    // The per-frame step: rest pose plus every running shake.
    void Update(float dt);

    void SetTarget(platform::Transform* target, platform::Vector3 initialLocalPos, platform::Vector3 initialLocalRotation);
    void OriginPositionChanged(platform::Vector3 position) { _originPosition = position; }
    void OriginRotationChanged(platform::Vector3 rotation) { _originRotation = rotation; }
    static platform::Vector3 MultiplyVectors(platform::Vector3 v, platform::Vector3 w) { return {v.x * w.x, v.y * w.y, v.z * w.z}; }

    size_t RunningCount() const { return _shakeInstances.size(); }
    platform::Vector3 OriginPosition() const { return _originPosition; }
    platform::Vector3 OriginRotation() const { return _originRotation; }

private:
    void RunShake(std::shared_ptr<IShakeInstance> instance, float delay, float duration, float fadeInTime, float fadeOutTime);
    void Join(const std::shared_ptr<IShakeInstance>& instance, float fadeInTime);
    void Apply(platform::Vector3 position, platform::Vector3 rotation);

    std::vector<std::shared_ptr<IShakeInstance>> _shakeInstances;
    platform::Vector3 _originPosition{};
    platform::Vector3 _originRotation{};
    float _freezeSpeed = 1;
    platform::Component& _routineHost;
    platform::Transform* _target = nullptr;
    Utill::RandomLib::FixedSeedRandom _random;
    // Reads as expired once the controller is gone, so a routine outliving it does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace QARVO::Play::View
