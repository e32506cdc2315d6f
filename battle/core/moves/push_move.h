#pragma once

#include "battle/core/moves/imove.h"

// Knocks an entity back over a distance in a given time; it ends once the distance is covered.
class PushMove : public IMove {
public:
    bool UseVelocity() const override { return true; }
    int32_t CurrentAngle() const override { return _angle; }
    void InitInfo(const MoveInfo* moveInfo) override { _moveInfo = moveInfo; }
    // Keeps only the delta.
    void Initialize(Vector2 position, int32_t direction, float speed, float delta) override;
    bool IsEnded() const override { return _distance < _movedDistance; }
    // Counts the distance of this step as covered.
    Vector2 CalculateVelocity() override;

    void Set(float distance, int32_t direction, float duration);

private:
    const MoveInfo* _moveInfo = nullptr;
    float _distance = 0;
    int32_t _angle = 0;
    float _duration = 0;
    float _speed = 0;
    float _movedDistance = 0;
    float _deltaTime = 0;
};
