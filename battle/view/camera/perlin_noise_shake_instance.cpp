/*
 * Turns a walk through 2D noise into camera offsets, scaled by a fade level. UpdateShake samples
 * the noise at tick, moves the level currentFadeTime and then advances tick, so each call builds
 * on the one before. StartFadeIn and StartFadeOut set up the fade, and CurrentState reads the
 * phase from sustain and that same level.
 */
#include "battle/view/camera/perlin_noise_shake_instance.h"

#include <algorithm>
#include <cmath>

#include "battle/view/camera/perlin_noise.h"
#include "foundation/random/fixed_seed_random.h"

namespace QARVO::Play::View {
namespace {

float StartTick(Utill::RandomLib::FixedSeedRandom& random) {
    // The start has to be a whole number: the noise is 0.5 there, so the first offset is zero and
    // the shake begins without a jump. The cap turns a draw of exactly 100 into 99.
    return std::min(std::floor(static_cast<float>(random.Range(-100.0, 100.0))), 99.0f);
}

platform::Vector3 Times(platform::Vector3 v, platform::Vector3 w) { return {v.x * w.x, v.y * w.y, v.z * w.z}; }

}  // namespace

PerlinNoiseShakeInstance::PerlinNoiseShakeInstance(Utill::RandomLib::FixedSeedRandom& random, float fadeInTime, float fadeOutTime)
    : fadeInDuration(fadeInTime),
      fadeOutDuration(fadeOutTime),
      sustain(fadeInTime > 0),
      currentFadeTime(fadeInTime > 0 ? 0.0f : 1.0f),
      tick(StartTick(random)) {}

PerlinNoiseShakeInstance::PerlinNoiseShakeInstance(Utill::RandomLib::FixedSeedRandom& random, float magnitude, float roughness,
                                                   float fadeInTime, float fadeOutTime)
    : PerlinNoiseShakeInstance(random, fadeInTime, fadeOutTime) {
    Magnitude = magnitude;
    Roughness = roughness;
}

ShakeOffset PerlinNoiseShakeInstance::UpdateShake(float dt) {
    amt = {PerlinNoise(tick, 0) - 0.5f, PerlinNoise(0, tick) - 0.5f, PerlinNoise(tick, tick) - 0.5f};
    if (fadeInDuration > 0 && sustain) {
        if (currentFadeTime < 1) {
            currentFadeTime += dt / fadeInDuration;
        } else if (fadeOutDuration > 0) {
            // Reached only with a fade-out length left from the constructor. StartFadeIn zeroes
            // that length, and the shake then holds at full strength.
            sustain = false;
        }
    }
    if (!sustain) {
        // Without a fade-out time the shake stops at once instead of dividing by zero.
        currentFadeTime = fadeOutDuration > 0 ? currentFadeTime - dt / fadeOutDuration : 0.0f;
    }
    // During a fade-out the walk slows along with the level: at 0.5, tick moves at half speed.
    tick += sustain ? dt * Roughness * roughMod : dt * Roughness * roughMod * currentFadeTime;
    const float strength = Magnitude * magnMod * currentFadeTime;
    const platform::Vector3 s = amt * strength;
    return {Times(s, PositionInfluence), Times(s, RotationInfluence)};
}

void PerlinNoiseShakeInstance::StartFadeIn(float time) {
    if (time == 0) currentFadeTime = 1;
    // For a time above 0 the level is kept, so a fade-in begun halfway through a fade-out climbs
    // from there.
    fadeInDuration = time;
    fadeOutDuration = 0;
    sustain = true;
}

void PerlinNoiseShakeInstance::StartFadeOut(float time) {
    if (time == 0) currentFadeTime = 0;
    fadeOutDuration = time;
    fadeInDuration = 0;
    sustain = false;
}

ShakeState PerlinNoiseShakeInstance::CurrentState() const {
    if (sustain) {
        if (currentFadeTime < 1) return fadeInDuration > 0 ? ShakeState::FadingIn : ShakeState::Sustained;
        return ShakeState::Sustained;
    }
    return currentFadeTime > 0 ? ShakeState::FadingOut : ShakeState::Inactive;
}

}  // namespace QARVO::Play::View
