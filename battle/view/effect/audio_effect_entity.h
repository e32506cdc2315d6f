#pragma once

#include "battle/view/effect/audio_mutation.h"
#include "battle/view/effect/effect_parent.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

namespace QARVO::Play::Effect {

// One piece of an audio effect: an audio source on its own object under its controller, playing one
// mutation's clip. Attached for a play, it starts on its next update (after the mutation's delay) and
// stops itself at the clip's end or at its cut-off; a stopped piece tells its controller it is done.
class AudioEffectEntity : public platform::Component {
public:
    // Adds the source (once) and applies the mutation's clip, loop, volume and pitch.
    void Init(const AudioMutation& mutation);
    // Applies the mutation to the source again (its volume too) and stops it.
    void SetClip();
    void Attach(EffectParent* target, platform::SceneObject& parent);
    void Detach();
    void StopAudio();
    void PlayAudio();
    void UpdateAudio(float deltaTime);
    void SetSpeed(float rate);
    void PlayAudioSource();

    bool IsAttached() const { return _attached; }
    float ElapsedTime() const { return _elapsedTime; }
    bool IsPaused = false;
    const AudioMutation& Mutation() const { return _mutationInfo; }

    platform::AudioSource* AudioSource = nullptr;

private:
    AudioMutation _mutationInfo;
    bool _reserved = false;
    bool _attached = false;
    float _elapsedTime = 0;
};

}  // namespace QARVO::Play::Effect
