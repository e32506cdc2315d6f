#pragma once

namespace platform {

// The arithmetic of a scroll view's movement, in UI units and seconds.

// How far content dragged `overshoot` past its edge is drawn past it: almost all of a small
// overshoot, ever less of a larger one, never more than `viewSize`. Keeps the overshoot's sign.
float ElasticOvershoot(float overshoot, float viewSize);

// A displacement from the rest position and its speed.
struct SpringState {
    float displacement = 0;
    float velocity = 0;
};

// Where content released past its edge is `seconds` later, pulled back by a critically damped
// spring: it returns without bouncing, most of the way within `smoothTime`. A smoothTime of 0 or
// less puts it back at once; states close enough to rest come to rest exactly.
SpringState SpringBack(SpringState state, float smoothTime, float seconds);

// A glide's speed `seconds` later: `decelerationRate` is the share of its speed left after one
// second (0 stops at once, 1 never slows). Speeds under one unit a second stop.
float DecayVelocity(float velocity, float decelerationRate, float seconds);

}  // namespace platform
