/*
 * Stateless formulas for a scroll view's elastic band, spring and glide: the caller keeps the
 * position and speed and passes them in again for the next step.
 */
#include "platform/ui/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kRestDistance = 0.5f;
constexpr float kRestSpeed = 1.0f;
// How stiff the band feels: the share of a view's length that is drawn for one view's length pulled.
constexpr float kElasticStiffness = 0.55f;

}  // namespace

float ElasticOvershoot(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // A view of 100 pulled 100 past its edge draws 100 * (1 - 1 / 1.55) = 35.5.
    const float drawn = viewSize * (1 - 1 / (std::abs(overshoot) * kElasticStiffness / viewSize + 1));
    return std::copysign(drawn, overshoot);
}

SpringState SpringBack(SpringState state, float smoothTime, float seconds) {
    if (smoothTime <= 0) return {};
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * seconds);
    const float drive = state.velocity + omega * state.displacement;
    // The exact solution for the elapsed time rather than an integration step, so a long frame
    // does not make the spring diverge.
    SpringState next{(state.displacement + drive * seconds) * decay, (state.velocity - omega * drive * seconds) * decay};
    // Both must be small: content crossing the rest position at speed is not at rest.
    if (std::abs(next.displacement) < kRestDistance && std::abs(next.velocity) < kRestSpeed) return {};
    return next;
}

float DecayVelocity(float velocity, float decelerationRate, float seconds) {
    const float next = velocity * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), seconds);
    return std::abs(next) < kRestSpeed ? 0 : next;
}

}  // namespace platform
