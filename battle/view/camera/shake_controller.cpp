/*
 * Keeps a list of running shakes and writes their summed offsets to one target transform. The
 * StartShake overloads lead to RunShake, which adds the instance through Join, at once or after a
 * delay, and with a positive duration also starts a routine that later fades it out. Update
 * advances the list, drops finished shakes and passes the sum to Apply. SetTarget has to come
 * first, because without a target StartShake and Update do nothing.
 */
#include "battle/view/camera/shake_controller.h"

#include <utility>

#include "battle/view/camera/curve_shake_instance.h"
#include "battle/view/camera/perlin_noise_shake_instance.h"
#include "platform/scene/component.h"
#include "platform/scene/frame_routine.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/transform.h"

namespace QARVO::Play::View {

ShakeController::ShakeController(platform::Component& routineHost, Utill::RandomLib::FixedSeedRandom random)
    : _routineHost(routineHost), _random(std::move(random)) {}

void ShakeController::SetTarget(platform::Transform* target, platform::Vector3 initialLocalPos, platform::Vector3 initialLocalRotation) {
    _target = target;
    _originPosition = initialLocalPos;
    _originRotation = initialLocalRotation;
}

void ShakeController::StartShake(const platform::AnimationCurve& posCurveX, const platform::AnimationCurve& posCurveY,
                                 const platform::AnimationCurve& rotCurveZ) {
    if (_target == nullptr) return;
    RunShake(std::make_shared<CurveShakeInstance>(posCurveX, posCurveY, rotCurveZ), 0, 0, 0, 0);
}

// With no delay and no duration the instance joins at once and gets no routine, so it stays until
// it turns inactive by itself or its holder fades it out.
void ShakeController::StartShake(std::shared_ptr<IShakeInstance> shakeInstance) {
    if (_target == nullptr || shakeInstance == nullptr) return;
    RunShake(std::move(shakeInstance), 0, 0, 0, 0);
}

std::shared_ptr<IShakeInstance> ShakeController::StartShake(float duration, float fadeInTime, float fadeOutTime, float scale,
                                                            float delay, float speed, platform::Vector3 positionInfluence,
                                                            platform::Vector3 rotationInfluence) {
    if (_target == nullptr) return nullptr;
    // The start point is drawn here even for a delayed shake, so the order of the calls, not of
    // the joins, decides which draw a shake gets.
    auto noise = std::make_shared<PerlinNoiseShakeInstance>(_random, fadeInTime, fadeOutTime);
    noise->PositionInfluence = positionInfluence;
    noise->RotationInfluence = rotationInfluence;
    noise->Magnitude = scale;
    noise->Roughness = speed;
    noise->ScaleRoughness() = _freezeSpeed;
    RunShake(noise, delay, duration, fadeInTime, fadeOutTime);
    return noise;
}

void ShakeController::Join(const std::shared_ptr<IShakeInstance>& instance, float fadeInTime) {
    // For a noise shake this also clears the fade-out length given to its constructor. Otherwise
    // UpdateShake would begin the fade-out as soon as the fade-in was complete, whatever the
    // duration.
    instance->StartFadeIn(fadeInTime);
    _shakeInstances.push_back(instance);
}

void ShakeController::RunShake(std::shared_ptr<IShakeInstance> instance, float delay, float duration, float fadeInTime,
                               float fadeOutTime) {
    if (delay <= 0) {
        Join(instance, fadeInTime);
        if (duration <= 0) return;
    }
    // The routine captures a bare this, so it tests the weak pointer after each wait, before it
    // touches a member again.
    const std::weak_ptr<bool> alive = _alive;
    _routineHost.StartRoutine([this, alive, instance, delay, duration, fadeInTime, fadeOutTime]() -> platform::FrameRoutine {
        if (delay > 0) {
            co_yield platform::WaitSeconds{delay};
            if (alive.expired()) co_return;
            Join(instance, fadeInTime);
            if (duration <= 0) co_return;
        }
        // The duration counts from the end of the fade-in: with a duration of 1 and a fade-in of
        // 0.5, the fade-out starts once more than 1.5 seconds have been counted.
        const float end = duration + fadeInTime;
        float elapsed = 0;
        while (end >= elapsed) {
            elapsed += static_cast<float>(platform::GameLoop::Current().GetClock().DeltaTime()) * _freezeSpeed;
            co_yield platform::WaitNextFrame{};
            if (alive.expired()) co_return;
        }
        // A fade-out already begun by the holder of the instance keeps its own length.
        if (instance->CurrentState() != ShakeState::FadingOut) instance->StartFadeOut(fadeOutTime);
    });
}

void ShakeController::StopAll() {
    // A routine may still hold a cleared instance and fade it out later; that no longer moves the
    // target.
    _shakeInstances.clear();
    if (_target == nullptr) return;
    _target->SetLocalPosition(_originPosition);
    _target->SetLocalRotation(_originRotation.z);
}

void ShakeController::Update(float dt) {
    if (_target == nullptr) return;
    platform::Vector3 position = _originPosition;
    platform::Vector3 rotation = _originRotation;
    for (size_t i = 0; i < _shakeInstances.size();) {
        IShakeInstance& shake = *_shakeInstances[i];
        if (shake.CurrentState() == ShakeState::Inactive) {
            if (shake.DeleteOnInactive()) {
                // The next shake slides into slot i, so the index must not advance. A shake that
                // ends in UpdateShake is removed one Update later.
                _shakeInstances.erase(_shakeInstances.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
        } else {
            const auto [offset, turn] = shake.UpdateShake(dt);
            position = position + offset;
            rotation = rotation + turn;
        }
        ++i;
    }
    Apply(position, rotation);
}

// Scene transforms turn about z only (the game is 2D): the x and y angles of the sum are not shown.
void ShakeController::Apply(platform::Vector3 position, platform::Vector3 rotation) {
    if (ShakePosition) {
        if (WorldAxis) {
            // Position() must be read with the local offset at zero, or the last frame's shake
            // would be added again. With the parent at x = 5 and a sum of 0.2, the target lands on
            // 5.2 every frame instead of creeping on. The rotation below follows the same order.
            _target->SetLocalPosition({});
            _target->SetPosition(_target->Position() + position);
        } else {
            _target->SetLocalPosition(position);
        }
    }
    if (ShakeRotation) {
        if (WorldAxis) {
            _target->SetLocalRotation(0);
            _target->SetRotation(_target->Rotation() + rotation.z);
        } else {
            _target->SetLocalRotation(rotation.z);
        }
    }
}

}  // namespace QARVO::Play::View
