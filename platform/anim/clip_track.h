#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/anim/animated_property.h"

namespace platform {

// A property's value on a track: alpha in [0]; x, y, z of a scale or position; r, g, b, a of a colour;
// an active flag as 1 or 0 in [0].
using TrackValue = std::array<float, 4>;

struct ClipKey {
    float time = 0;
    TrackValue value{};
};

// One property of one object over a clip's time. `path` leads from the animator's object down through
// child names ("Box/Glow"); empty is the animator's object itself.
struct ClipTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Alpha;
    // In time order, at least one.
    std::vector<ClipKey> keys;

    // The value at `seconds`: held before the first key and after the last, linear between keys
    // (Active steps: the last key at or before the time).
    TrackValue Sample(float seconds) const;
};

}  // namespace platform
