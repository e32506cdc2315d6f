#pragma once

#include "battle/view/camera/i_shake_instance.h"

namespace QARVO::Utill::RandomLib {
class FixedSeedRandom;
}

namespace QARVO::Play::View {

// A wobble along 2D noise: it fades in over `fadeInDuration`, holds while sustained and fades out over
// `fadeOutDuration`. Its start point on the noise is a whole number in -100..99 drawn from the given
// generator, so two shakes started together do not move alike.
class PerlinNoiseShakeInstance : public IShakeInstance {
public:
    PerlinNoiseShakeInstance(Utill::RandomLib::FixedSeedRandom& random, float fadeInTime, float fadeOutTime);
    PerlinNoiseShakeInstance(Utill::RandomLib::FixedSeedRandom& random, float magnitude, float roughness, float fadeInTime,
                             float fadeOutTime);

    ShakeState CurrentState() const override;
    bool DeleteOnInactive() const override { return _deleteOnInactive; }
    void StartFadeIn(float time) override;
    void StartFadeOut(float time) override;
    ShakeOffset UpdateShake(float dt) override;

    float Magnitude = 0;
    float Roughness = 0;
    platform::Vector3 PositionInfluence{};
    platform::Vector3 RotationInfluence{};

    float& ScaleRoughness() { return roughMod; }
    float& ScaleMagnitude() { return magnMod; }
    float NormalizedFadeTime() const { return currentFadeTime; }
    bool IsShaking() const { return currentFadeTime > 0 || sustain; }
    bool IsFadingOut() const { return !sustain && currentFadeTime > 0; }
    bool IsFadingIn() const { return currentFadeTime < 1 && sustain && fadeInDuration > 0; }
    float Tick() const { return tick; }

private:
    bool _deleteOnInactive = true;
    float roughMod = 1;
    float magnMod = 1;
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
    bool sustain = false;
    float currentFadeTime = 0;
    float tick = 0;
    platform::Vector3 amt{};
};

}  // namespace QARVO::Play::View
