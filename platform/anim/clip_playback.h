#pragma once

#include <cstdint>
#include <functional>

#include "platform/anim/animation_clip.h"

namespace platform {

// Where a state is in its clip, and which of the clip's events it passes as it moves on.
//
// Time is kept in whole microseconds, so a clip of 0.3 s stepped in frames of 0.1 s ends on the third
// frame, as written. The clip must outlive the playback (the controller that holds both does).
class ClipPlayback {
public:
    // Receives each event passed; returning false stops the step there (a listener changed state).
    using EventSink = std::function<bool(const AnimationEvent&)>;

    // Starts `clip` (nullptr: a state without a clip) at `normalizedTime` (0..1) of its length.
    void Start(const AnimationClip* clip, float normalizedTime);
    // Moves on by `seconds`, announcing every event passed, in order and once per loop. Events at the
    // point where it started count as passed on the first step after Start.
    void Advance(double seconds, const EventSink& sink);

    // Seconds into the current loop.
    float Seconds() const;
    // Loops finished plus the part of the current one: 2.25 is a quarter into the third loop; a clip
    // that does not loop holds at 1 once played.
    float NormalizedTime() const;
    // Played to its end: a looping clip once it has finished a loop; a state without a clip always.
    bool ReachedEnd() const;

private:
    // Announces the events from `from` (included when `fresh`) to `to`; false when the sink stopped it.
    bool AnnounceBetween(int64_t from, int64_t to, bool fresh, const EventSink& sink) const;
    int64_t Length() const;

    const AnimationClip* clip_ = nullptr;
    int64_t micros_ = 0;
    int64_t loops_ = 0;
    bool fresh_ = true;
};

}  // namespace platform
