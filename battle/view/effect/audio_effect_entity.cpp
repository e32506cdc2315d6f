/*
 * Plays one clip under the control of two flags: _attached marks a piece in use, and _reserved a
 * start still to come. Attach sets them, the next UpdateAudio starts the clip through PlayAudio,
 * and later updates watch for its end. StopAudio clears both flags.
 */
#include "battle/view/effect/audio_effect_entity.h"

#include <limits>

namespace QARVO::Play::Effect {
namespace {

constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

}  // namespace

void AudioEffectEntity::Init(const AudioMutation& mutation) {
    _mutationInfo = mutation;
    _elapsedTime = 0;
    if (!AudioSource) AudioSource = &Owner().AddComponent<platform::AudioSource>();
    SetClip();
}

void AudioEffectEntity::SetClip() {
    if (!AudioSource) return;
    AudioSource->SetClip(_mutationInfo.GetClip());
    AudioSource->SetPlayOnAwake(false);
    AudioSource->SetLoop(_mutationInfo.IsLoop);
    AudioSource->SetVolume(_mutationInfo.Volume);
    AudioSource->SetPitch(_mutationInfo.Pitch);
    AudioSource->Stop();
}

// A null target reserves no start, so unless the piece is paused or its source is already playing,
// the next UpdateAudio detaches it.
void AudioEffectEntity::Attach(EffectParent* target, platform::SceneObject& parent) {
    if (target) {
        Owner().SetParent(&parent, false);
        GetTransform().SetLocalPosition({});
        GetTransform().SetLocalRotation(0);
        _reserved = true;
    }
    _attached = true;
}

void AudioEffectEntity::Detach() {
    if (_attached) StopAudio();
}

void AudioEffectEntity::StopAudio() {
    _reserved = false;
    _attached = false;
    _elapsedTime = 0;
    if (AudioSource) AudioSource->Stop();
}

void AudioEffectEntity::PlayAudio() {
    if (!AudioSource) return;
    if (AudioSource->Clip()) {
        _elapsedTime = 0;
        // A start at or past the clip's end falls back to 0, such as 3 seconds into a 2-second
        // clip.
        AudioSource->SetTime(_mutationInfo.StartTime < AudioSource->Clip()->Length() ? _mutationInfo.StartTime : 0);
        AudioSource->PlayDelayed(_mutationInfo.DelayTime);
        return;
    }
    if (_attached) StopAudio();
}

void AudioEffectEntity::UpdateAudio(float deltaTime) {
    if (!_attached) return;
    if (_reserved) {
        _reserved = false;
        PlayAudio();
        return;
    }
    if (IsPaused) return;
    _elapsedTime += deltaTime;
    // IsPlaying has to be true during the start delay too, or the piece would stop here before it
    // is heard.
    if (!AudioSource || !AudioSource->IsPlaying()) {
        StopAudio();
        return;
    }
    // The elapsed time includes the delay, so a PlayTime of 2 with a DelayTime of 0.5 cuts off
    // past 2.5 seconds.
    if (_mutationInfo.PlayTime > kEpsilon && _elapsedTime > _mutationInfo.PlayTime + _mutationInfo.DelayTime) StopAudio();
}

void AudioEffectEntity::SetSpeed(float rate) {
    // Replaces the mutation's pitch instead of scaling it, until SetClip applies that pitch again.
    if (AudioSource) AudioSource->SetPitch(rate);
}

void AudioEffectEntity::PlayAudioSource() {
    if (AudioSource) AudioSource->Play();
}

}  // namespace QARVO::Play::Effect
