#pragma once

#include <vector>

namespace platform {

// One key of an animation curve: a value at a time and the slopes on either side of it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve from time to value through keys in time order, cubic Hermite between neighbours. Before the
// first key it holds the first value, after the last the last; a curve without keys is 0.
struct AnimationCurve {
    std::vector<Keyframe> keys;

    float Evaluate(float time) const;
    // The time of the last key; 0 without keys.
    float Length() const;
};

}  // namespace platform
