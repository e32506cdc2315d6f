/*
 * Evaluates a track at one moment by binary search over its keys, so the keys must already be
 * sorted by time.
 */
#include "platform/anim/clip_track.h"

#include <algorithm>

namespace platform {

TrackValue ClipTrack::Sample(float seconds) const {
    if (keys.empty()) return {};
    auto after = std::upper_bound(keys.begin(), keys.end(), seconds,
                                  [](float time, const ClipKey& key) { return time < key.time; });
    if (after == keys.begin()) return keys.front().value;
    const ClipKey& before = *(after - 1);
    if (after == keys.end() || property == AnimatedProperty::Active) return before.value;
    const float span = after->time - before.time;
    // Keys at 1 s and 3 s sampled at 1.5 s give t = 0.25, a quarter of the way to the later value.
    const float t = span > 0 ? (seconds - before.time) / span : 1;
    TrackValue value{};
    for (size_t i = 0; i < value.size(); ++i) value[i] = before.value[i] + (after->value[i] - before.value[i]) * t;
    return value;
}

}  // namespace platform
