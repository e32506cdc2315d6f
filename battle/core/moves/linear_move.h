#pragma once

#include "battle/core/moves/imove.h"

// Flies on in the entity's facing at its current speed until something else removes it.
class LinearMove : public IMove {
public:
    bool UseVelocity() const override { return true; }
    int32_t CurrentAngle() const override { return _angle; }
    void InitInfo(const MoveInfo* moveInfo) override { _moveInfo = moveInfo; }
    void Initialize(Vector2 position, int32_t direction, float speed, float delta) override;
    Vector2 CalculateVelocity() override;

private:
    int32_t _angle = 0;
    float _speed = 0;
    const MoveInfo* _moveInfo = nullptr;
    Vector2 _position;
    float _delta = 0;
};
