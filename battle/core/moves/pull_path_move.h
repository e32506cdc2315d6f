#pragma once

#include "battle/core/moves/imove.h"

// Drags a walker along the path to a point, facing away from the pull. It ends on reaching the point
// (closer than 0.5, or on the tile before the point's tile), or, with a time limit, once that much
// time has passed: the walker rests at the end point until then.
class PullPathMove : public IPathMove {
public:
    bool UseVelocity() const override { return false; }
    int32_t CurrentAngle() const override { return static_cast<int32_t>(_angle); }
    // Keeps position and delta; the speed is the pull's own.
    void Initialize(Vector2 position, int32_t direction, float speed, float delta) override;
    void Initialize(QARVO::Play::GSystem::MapSystem* mapSystem) override;
    void Simulate(QARVO::Play::GSystem::MoveSystem* context, float delta, bool precise) override;
    bool IsEnded() const override;
    void SetTile(int32_t cur, int32_t next) override;
    float CalculateAngle() override;
    float CurrentFloatAngle() const override { return _angle; }
    Vector2 CalculatePosition() override;

    // `endDuration` of 0 sets no time limit; `isReverse` makes the walker's next tiles run against
    // its direction while the pull is on top.
    void Set(Vector2 position, Vector2 destination, float speed, float endDuration, bool isReverse);
    bool IsMoveEnd() const;
    bool IsReverse = false;

private:
    void FindThreshold();

    Vector2 _departure;
    Vector2 _destination;
    Vector2 _position;
    float _speed = 0;
    float _delta = 0;
    float _angle = 0;
    QARVO::Play::GSystem::MapSystem* _mapSystem = nullptr;
    float _endDuration = 0;
    float _elapsedDuaraion = 0;
    int32_t _curTileIdx = 0;
    int32_t _nextTileIdx = 0;
    int32_t _threshholdTileIdx = -1;
    bool _isSet = false;
};
