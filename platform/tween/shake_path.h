#pragma once

#include <vector>

#include "platform/crypto/random.h"

namespace platform {

struct ShakeOffset {
    float x = 0;
    float y = 0;
};

// The path of a shake in the plane: points around the rest position, visited one after another at
// even intervals, the last one the rest position itself, so a shake always ends where it began.
//
// Each point lies `strength` from rest (shrinking evenly to nothing along the path when it fades out),
// in the direction opposite the previous one turned by up to `randomness` degrees either way: 0 shakes
// back and forth along one line, 180 in any direction. The first direction is random.
class ShakePath {
public:
    ShakePath(int points, float strength, float randomness, bool fadeOut, Random& random);

    // The number of points for a shake of `seconds` moving `vibrato` times a second; at least two.
    static int PointCount(double seconds, int vibrato);

    // The offset from rest at `progress` (0 to 1) along the path.
    ShakeOffset At(float progress) const;

private:
    std::vector<ShakeOffset> points_;
};

}  // namespace platform
