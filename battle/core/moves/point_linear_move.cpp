/*
 * Flies along a whole-degree angle fixed when the destination is set, and measures progress as
 * distance from the departure over flight length. Init has to come before SetDestination, which
 * takes the angle from the departure. Within a step, Simulate reads the position Initialize
 * stored, and CalculatePosition reads the t Simulate left.
 */
#include "battle/core/moves/point_linear_move.h"

#include <algorithm>
#include <cmath>

#include "battle/core/moves/move_steps.h"

void PointLinearMove::Initialize(Vector2 position, int32_t /*direction*/, float speed, float delta) {
    _position = position;
    _speed = speed;
    _delta = delta;
}

void PointLinearMove::Simulate(QARVO::Play::GSystem::MoveSystem* /*context*/, float /*delta*/, bool /*precise*/) {
    const float flight = MoveSteps::Length(_destination - _departure);
    // A flight of no length has arrived; dividing would never let it end.
    _t = flight > 0 ? MoveSteps::Length(_position - _departure) / flight : 1;
}

Vector2 PointLinearMove::CalculatePosition() {
    // The angle is cut to whole degrees, so the flight can pass slightly beside the destination;
    // placing the mover exactly there removes that error.
    if (_t >= 1) return _destination;
    return _position + MoveSteps::Facing(static_cast<float>(_angle)) * (_speed * _delta);
}

void PointLinearMove::Init(Vector2 departure, int32_t /*direction*/) { _departure = departure; }

void PointLinearMove::SetDestination(Vector2 destination) {
    _destination = destination;
    _t = 0;
    const Vector2 axis{-1, 0};
    Vector2 u = destination - _departure;
    const float squared = u.x * u.x + u.y * u.y;
    // A flight of no length takes the axis itself as its direction, which gives angle 0.
    u = squared > 1.1754944e-38f ? u * (1.0f / std::sqrt(squared)) : axis;
    const float lengths = std::sqrt((axis.x * axis.x + axis.y * axis.y) * (u.x * u.x + u.y * u.y));
    float unsignedAngle = 0;
    if (lengths >= 1e-15f) unsignedAngle = std::acos(std::clamp((axis.x * u.x + axis.y * u.y) / lengths, -1.0f, 1.0f)) * 57.29578f;
    // The sign tells the two sides of the axis apart, which acos cannot. For u = (0, -1) side is 1
    // and the angle 90, and Facing(90) points along (0, -1) again.
    const float side = axis.x * u.y - axis.y * u.x;
    _angle = static_cast<int32_t>(side >= 0 ? unsignedAngle : -unsignedAngle);
}
