/*
 * Converts seconds to timeline time and back, and adds times without overflow.
 */
#include "platform/tween/tween_time.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// In nanoseconds this is 3.2e18, under the 64-bit limit of about 9.2e18.
constexpr double kLongestMicroseconds = 3.2e15;

}  // namespace

TweenTime TweenSeconds(double seconds) {
    const double microseconds = seconds * 1e6;
    // Written negated because a comparison with not-a-number is false.
    if (!(microseconds > 0)) return TweenTime::zero();
    return std::chrono::microseconds(std::llround(std::min(microseconds, kLongestMicroseconds)));
}

double ToSeconds(TweenTime time) { return std::chrono::duration<double>(time).count(); }

TweenTime SaturatingSum(TweenTime a, TweenTime b) { return a > TweenTime::max() - b ? TweenTime::max() : a + b; }

}  // namespace platform
