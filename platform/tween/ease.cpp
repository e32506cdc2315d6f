/*
 * Maps linear progress to eased progress with one closed formula per ease, keeping no state.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The usual overshoot of a back ease: about 10 % past the end value.
constexpr float kBackOvershoot = 1.70158f;

}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::OutBack: {
            const float u = t - 1;
            // At t = 0.5, u is -0.5 and the result 1 + 0.25 * 0.35079, about 1.088, already past
            // the end.
            return 1 + u * u * ((kBackOvershoot + 1) * u + kBackOvershoot);
        }
        case Ease::InBack:
            // OutBack mirrored: t = 0.5 gives about -0.088.
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Ease::OutCirc: {
            const float u = t - 1;
            return std::sqrt(1 - u * u);
        }
    }
    // Reached only by a value outside the enum, which then runs linearly.
    return t;
}

}  // namespace platform
