/*
 * Pulls a walker from tile to tile until it is near the end point or its current tile is the
 * threshold tile. Set and the Initialize that takes the map may come in either order: both call
 * FindThreshold, which does its work once both have run. After IsMoveEnd turns true, the angle and
 * position stay as they are, even if a time limit keeps the move itself going.
 */
#include "battle/core/moves/pull_path_move.h"

#include <cmath>

#include "battle/core/moves/move_steps.h"
#include "battle/core/systems/map_system.h"

void PullPathMove::Initialize(Vector2 position, int32_t /*direction*/, float /*speed*/, float delta) {
    _position = position;
    _delta = delta;
}

void PullPathMove::Initialize(QARVO::Play::GSystem::MapSystem* mapSystem) {
    _mapSystem = mapSystem;
    FindThreshold();
}

void PullPathMove::Set(Vector2 position, Vector2 destination, float speed, float endDuration, bool isReverse) {
    _position = position;
    _departure = position;
    _destination = destination;
    _speed = speed;
    _endDuration = endDuration;
    IsReverse = isReverse;
    _elapsedDuaraion = 0;
    _isSet = true;
    FindThreshold();
}

void PullPathMove::FindThreshold() {
    if (_mapSystem == nullptr || !_isSet) return;
    const int32_t destinationTile = _mapSystem->GetNearTileIndex({_destination.x, _destination.y, 0});
    // The direction comes from the map alone, so IsReverse has no influence on the threshold.
    _threshholdTileIdx = _mapSystem->GetNextReverseTileIdx(destinationTile, !_mapSystem->isReverseMap());
}

void PullPathMove::Simulate(QARVO::Play::GSystem::MoveSystem* /*context*/, float delta, bool /*precise*/) { _elapsedDuaraion += delta; }

bool PullPathMove::IsMoveEnd() const {
    return MoveSteps::Length(_position - _destination) < 0.5f || _curTileIdx == _threshholdTileIdx;
}

// With a limit, reaching the point does not end the move, and running out of time ends it short of
// the point. The comparison is strict: at a limit of 2, an elapsed time of exactly 2 still goes
// on.
bool PullPathMove::IsEnded() const { return _endDuration > 0 ? _elapsedDuaraion > _endDuration : IsMoveEnd(); }

void PullPathMove::SetTile(int32_t cur, int32_t next) {
    _curTileIdx = cur;
    _nextTileIdx = next;
}

float PullPathMove::CalculateAngle() {
    if (IsMoveEnd()) return _angle;
    const platform::Vector3 d = _mapSystem->GetDirection(_curTileIdx, _nextTileIdx);
    // The half turn makes the walker face against its walk and puts the angle between 0 and 360. A
    // vector too short to have a direction keeps the last angle.
    if (d.x * d.x + d.y * d.y + d.z * d.z >= 9.9999994e-11f) _angle = std::atan2(d.y, d.x) * 57.29578f + 180;
    return _angle;
}

Vector2 PullPathMove::CalculatePosition() {
    if (IsMoveEnd()) return _position;
    return MoveSteps::MoveTowards(_position, _mapSystem->GetPos(_nextTileIdx), _speed * _delta);
}
