/*
 * Builds its velocity from the facing and speed of the latest Initialize; position and delta play
 * no part in it.
 */
#include "battle/core/moves/linear_move.h"

#include "battle/core/moves/move_steps.h"

void LinearMove::Initialize(Vector2 position, int32_t direction, float speed, float delta) {
    _position = position;
    _angle = direction;
    _speed = speed;
    _delta = delta;
}

Vector2 LinearMove::CalculateVelocity() { return MoveSteps::Facing(static_cast<float>(_angle)) * _speed; }
