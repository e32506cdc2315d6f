#pragma once

#include "battle/core/moves/imove.h"

// Sticks to an actor's model at an offset turned with the actor's facing.
class TargetFollowMove : public ITargetMove {
public:
    bool UseVelocity() const override { return false; }
    // The target's facing; 0 without a target.
    int32_t CurrentAngle() const override;
    void InitInfo(const MoveInfo* moveInfo) override { _moveInfo = moveInfo; }
    void Initialize(Vector2 /*position*/, int32_t /*direction*/, float /*speed*/, float /*delta*/) override {}
    // Without a target, or a target without a scene object, the offset alone.
    Vector2 CalculatePosition() override;
    void SetTarget(ActorEntity* target, Vector2 offset) override;

private:
    const MoveInfo* _moveInfo = nullptr;
    ActorEntity* _target = nullptr;
    Vector2 _offset;
};
