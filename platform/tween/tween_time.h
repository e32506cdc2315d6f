#pragma once

#include <chrono>

namespace platform {

// Time on a tween's timeline.
using TweenTime = std::chrono::nanoseconds;

// A duration or time given in seconds, kept in whole microseconds so that a duration written as a
// float (0.3f is 0.30000001 s) ends on the frame in which a virtual clock reaches 0.3 s. Negative or
// not-a-number seconds count as 0; absurdly long ones are held at about a hundred years.
TweenTime TweenSeconds(double seconds);

double ToSeconds(TweenTime time);

// a + b for a b that is not negative, held at TweenTime::max() (for ever) instead of overflowing.
TweenTime SaturatingSum(TweenTime a, TweenTime b);

}  // namespace platform
