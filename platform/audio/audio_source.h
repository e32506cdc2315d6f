#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_clip_field.h"
#include "platform/scene/component.h"
#include "platform/ui/templates/field_need.h"

namespace platform {

// Plays one clip on its object: at once or after a delay, from a start position, once or looping,
// at a volume and pitch. Its timing runs on the clock's unscaled time whether or not a device is
// open, so a headless run sees every sound start and end on the same frames as a window would hear
// it (a pitch changes how fast the position runs; the device itself plays at the clip's own pitch).
// Templates name it "AudioSource" and set "clip" to a clip's address ("audio/clips/Name.wav").
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // The playback position in seconds; setting it moves the start of the next play too.
    float Time() const { return position_; }
    void SetTime(float seconds);

    // Starts from Time(); a clip that is playing starts over. Nothing without a clip.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    // Stops and rewinds to 0.
    void Stop();
    // From Play until the clip ends (the delay counts as playing).
    bool IsPlaying() const { return playing_; }

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Value("clip", &AudioSource::clip_)
            .Value("loop", &AudioSource::loop_)
            .Value("volume", &AudioSource::volume_)
            .Value("pitch", &AudioSource::pitch_)
            .Value("playOnAwake", &AudioSource::playOnAwake_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartOutput();
    void StopOutput();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool playOnAwake_ = false;
    bool playing_ = false;
    float delay_ = 0;
    float position_ = 0;
    int channel_ = -1;
};

}  // namespace platform
