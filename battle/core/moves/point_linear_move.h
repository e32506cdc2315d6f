#pragma once

#include "battle/core/moves/imove.h"

// Flies straight from a departure to a destination and ends there; a mover that overshoots is put
// on the destination in the next step.
class PointLinearMove : public IDestinationMove {
public:
    bool UseVelocity() const override { return false; }
    int32_t CurrentAngle() const override { return _angle; }
    void Initialize(Vector2 position, int32_t direction, float speed, float delta) override;
    // t from the position at the start of the step.
    void Simulate(QARVO::Play::GSystem::MoveSystem* context, float delta, bool precise) override;
    bool IsEnded() const override { return _t >= 1; }
    bool IsArrive() const override { return _t >= 1; }
    Vector2 CalculatePosition() override;

    Vector2 Departure() const override { return _departure; }
    Vector2 Destination() const override { return _destination; }
    void Init(Vector2 departure, int32_t direction) override;
    // Restarts the flight and faces the destination.
    void SetDestination(Vector2 destination) override;
    float T() const override { return _t; }

private:
    Vector2 _departure;
    Vector2 _destination;
    Vector2 _position;
    float _speed = 0;
    float _delta = 0;
    int32_t _angle = 0;
    float _t = 0;
};
