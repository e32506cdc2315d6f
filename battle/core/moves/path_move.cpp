/*
 * Moves a walker straight at its next tile and takes its facing from the map. The map system, the
 * tile pair and the step's position, speed and delta must be set before an angle or a position is
 * asked for.
 */
#include "battle/core/moves/path_move.h"

#include "battle/core/moves/move_steps.h"
#include "battle/core/moves/path_move_helper.h"
#include "battle/core/systems/map_system.h"

void PathMove::Initialize(Vector2 position, int32_t /*direction*/, float speed, float delta) {
    _position = position;
    _speed = speed;
    _delta = delta;
}

void PathMove::SetTile(int32_t cur, int32_t next) {
    _curTileIdx = cur;
    _nextTileIdx = next;
}

float PathMove::CalculateAngle() {
    const platform::Vector3 direction = _mapSystem->GetDirection({_position.x, _position.y, 0}, _curTileIdx, _nextTileIdx);
    _angle = PathMoveHelper::CalculateAngle(direction);
    return _angle;
}

Vector2 PathMove::CalculatePosition() {
    // A step that reaches the tile stops on it; distance left over is not carried on to the tile
    // after it.
    return MoveSteps::MoveTowards(_position, _mapSystem->GetPos(_nextTileIdx), _speed * _delta);
}

void PathMove::Init(Vector2 departure, int32_t /*direction*/) { _departure = departure; }

// The position holds until the next Initialize, the angle until the next CalculateAngle.
void PathMove::SetPositionAndDirection(Vector2 position, float direction) {
    _position = position;
    _angle = direction;
}
