#pragma once

#include "battle/core/moves/imove.h"

// Walks the map path: each step towards the next tile by at most speed x delta, facing along the walk.
// The movement component moves the tiles on as the walker reaches them.
class PathMove : public IPathMove {
public:
    bool UseVelocity() const override { return false; }
    int32_t CurrentAngle() const override { return static_cast<int32_t>(_angle); }
    // The facing handed in is ignored: the path gives it.
    void Initialize(Vector2 position, int32_t direction, float speed, float delta) override;
    void Initialize(QARVO::Play::GSystem::MapSystem* mapSystem) override { _mapSystem = mapSystem; }
    void SetTile(int32_t cur, int32_t next) override;
    float CalculateAngle() override;
    float CurrentFloatAngle() const override { return _angle; }
    Vector2 CalculatePosition() override;

    void Init(Vector2 departure, int32_t direction);
    // Puts the walker onto another's place and facing.
    void SetPositionAndDirection(Vector2 position, float direction);
    Vector2 Departure() const { return _departure; }
    Vector2 Destination() const { return _destination; }

private:
    Vector2 _departure;
    Vector2 _destination;
    Vector2 _position;
    float _speed = 0;
    float _delta = 0;
    float _angle = 0;
    QARVO::Play::GSystem::MapSystem* _mapSystem = nullptr;
    int32_t _curTileIdx = 0;
    int32_t _nextTileIdx = 0;
};
