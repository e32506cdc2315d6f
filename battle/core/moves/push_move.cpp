/*
 * Drives the body at a constant speed and adds up the distance as velocities are handed out, so a
 * second CalculateVelocity in one step would end the push early.
 */
#include "battle/core/moves/push_move.h"

#include <cmath>

void PushMove::Initialize(Vector2 /*position*/, int32_t /*direction*/, float /*speed*/, float delta) { _deltaTime = delta; }

void PushMove::Set(float distance, int32_t direction, float duration) {
    _distance = distance;
    _duration = duration;
    _angle = direction + 180;
    _movedDistance = 0;
    // The minus sign and the half turn above cancel out: distance 10, direction 0 and duration 0.5
    // give speed -20, angle 180 and velocity (0, -20).
    _speed = -distance / duration;
}

Vector2 PushMove::CalculateVelocity() {
    _movedDistance += std::fabs(_speed * _deltaTime);
    const float radians = static_cast<float>(_angle) * 0.017453292f;
    return Vector2{std::sin(radians), -std::cos(radians)} * _speed;
}
