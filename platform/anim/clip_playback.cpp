/*
 * Moves a position through a clip in whole microseconds, reporting the events it passes and
 * counting finished loops. Start sets the position, and Advance walks it forward in pieces that
 * stop at the clip's end, so a long step can cross several loops.
 */
#include "platform/anim/clip_playback.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// About thirty years: no frame is longer, and no product of it overflows.
constexpr double kLongestMicros = 1e15;

int64_t Micros(double seconds) {
    const double micros = seconds * 1e6;
    // Written as a negation so that NaN also gives 0.
    if (!(micros > 0)) return 0;
    return std::llround(std::min(micros, kLongestMicros));
}

}  // namespace

void ClipPlayback::Start(const AnimationClip* clip, float normalizedTime) {
    clip_ = clip;
    loops_ = 0;
    fresh_ = true;
    micros_ = clip_ ? std::llround(std::clamp(normalizedTime, 0.0f, 1.0f) * static_cast<double>(Length())) : 0;
}

// At least 1, so NormalizedTime never divides by zero and each extra pass in Advance uses up time.
int64_t ClipPlayback::Length() const { return std::max<int64_t>(Micros(clip_->length), 1); }

void ClipPlayback::Advance(double seconds, const EventSink& sink) {
    if (!clip_) return;
    const int64_t length = Length();
    int64_t target = micros_ + Micros(seconds);
    while (true) {
        const int64_t stop = std::min(target, length);
        // A sink that stopped the step has started something else on this playback: leave it be.
        if (!AnnounceBetween(micros_, stop, fresh_, sink)) return;
        fresh_ = false;
        micros_ = stop;
        if (!clip_->loop || target < length) return;
        // Length 600000, position 500000, step 200000: the first pass stops at 600000, the second
        // runs from 0 to 100000.
        target -= length;
        micros_ = 0;
        ++loops_;
        fresh_ = true;
        if (target == 0) return;
    }
}

bool ClipPlayback::AnnounceBetween(int64_t from, int64_t to, bool fresh, const EventSink& sink) const {
    for (const AnimationEvent& event : clip_->events) {
        const int64_t at = std::llround(event.normalizedTime * static_cast<double>(Length()));
        if (at > to) break;
        // An event exactly at the starting point was announced by the step that ended there,
        // unless the pass is fresh.
        if (at < from || (at == from && !fresh)) continue;
        if (!sink(event)) return false;
    }
    return true;
}

float ClipPlayback::Seconds() const { return clip_ ? static_cast<float>(static_cast<double>(micros_) / 1e6) : 0; }

float ClipPlayback::NormalizedTime() const {
    if (!clip_) return 0;
    return static_cast<float>(static_cast<double>(loops_) + static_cast<double>(micros_) / static_cast<double>(Length()));
}

bool ClipPlayback::ReachedEnd() const { return !clip_ || loops_ > 0 || micros_ >= Length(); }

}  // namespace platform
