/*
 * Finds the pair of keys around a time by linear search and blends their values and slopes.
 */
#include "platform/anim/animation_curve.h"

#include <cstddef>

namespace platform {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // For a numeric time the returns above leave only times between two keys, so the search ends
    // inside the list.
    std::size_t next = 1;
    while (keys[next].time < time) ++next;
    const Keyframe& a = keys[next - 1];
    const Keyframe& b = keys[next];
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Tangents are slopes per unit of time, so span scales them to the 0 to 1 range of t.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float AnimationCurve::Length() const { return keys.empty() ? 0 : keys.back().time; }

}  // namespace platform
