/*
 * Plays a clip by moving its own position along the clock's unscaled time, with a mixer channel
 * started beside it when a device is open. PlayDelayed sets the state, Update counts down the
 * delay, starts the output, and wraps or stops at the end. The end is decided by the position, not
 * by the mixer.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_device.h"
#include "platform/audio/mixer_library.h"
#include "platform/scene/game_loop.h"

namespace platform {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Must come before the change of clip, because StopOutput compares the channel's chunk with
    // that of the current clip.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // std::clamp lets NaN through, so values that are not finite become 0 first.
    volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    if (channel_ >= 0 && AudioDevice::IsOpen()) {
        MixerLibrary::Get().Mix_Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
    }
}

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->Length() : 0;
    position_ = std::clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, length);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!clip_) return;
    StopOutput();
    // A position left at the end would finish on the next update, so the play starts from the
    // beginning.
    if (position_ >= clip_->Length()) position_ = 0;
    playing_ = true;
    delay_ = std::max(0.0f, std::isfinite(seconds) ? seconds : 0.0f);
    if (delay_ == 0) StartOutput();
}

void AudioSource::Stop() {
    StopOutput();
    playing_ = false;
    delay_ = 0;
    position_ = 0;
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (!playing_ || !clip_) return;
    float step = GameLoop::Current().GetClock().UnscaledDeltaTime();
    if (delay_ > 0) {
        delay_ -= step;
        if (delay_ > 0) return;
        // The part of the frame beyond the delay counts as playing: a delay of 0.25 and a step of
        // 0.5 leave 0.25.
        step = -delay_;
        delay_ = 0;
        StartOutput();
    }
    // A negative pitch holds the position still instead of running it backwards.
    position_ += step * std::max(pitch_, 0.0f);
    const float length = clip_->Length();
    if (position_ < length) return;
    if (loop_ && length > 0) {
        // Keeps the overshoot so that loops stay in time: 2.5 in a clip of 2 seconds becomes 0.5.
        position_ = std::fmod(position_, length);
        return;
    }
    Stop();
}

void AudioSource::StartOutput() {
    if (!AudioDevice::IsOpen()) return;
    Mix_Chunk* chunk = clip_->Chunk();
    if (!chunk) return;
    const MixerLibrary& mixer = MixerLibrary::Get();
    // The first -1 asks for any free channel, the second loops without end. With no channel free
    // the result is -1, and the timing runs on silently.
    channel_ = mixer.Mix_PlayChannel(-1, chunk, loop_ ? -1 : 0);
    if (channel_ >= 0) mixer.Mix_Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

void AudioSource::StopOutput() {
    if (channel_ >= 0 && AudioDevice::IsOpen() && clip_) {
        const MixerLibrary& mixer = MixerLibrary::Get();
        // The mixer reuses a channel once its sound has ended, so it is halted only if it still
        // holds this clip's chunk.
        if (mixer.Mix_GetChunk(channel_) == clip_->Chunk()) mixer.Mix_HaltChannel(channel_);
    }
    channel_ = -1;
}

}  // namespace platform
