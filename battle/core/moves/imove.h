#pragma once

#include <cstdint>
#include <stdexcept>

#include "foundation/math/vector2.h"

class ActorEntity;
class MoveComponent;
class MoveInfo;

namespace QARVO::Play::GSystem {
class MapSystem;
class MoveSystem;
}  // namespace QARVO::Play::GSystem

// One movement rule of one battle entity; the movement component stacks them and the movement system
// runs the top one each fixed step. A velocity move drives the entity's body (CalculateVelocity), a
// placement move puts the entity where CalculatePosition says. Angles are whole degrees where θ points
// along (-cos θ, -sin θ).
//
// Lifetime: the design record handed to InitInfo belongs to the design data store.
class IMove {
public:
    virtual ~IMove() = default;
    virtual bool UseVelocity() const = 0;
    virtual int32_t CurrentAngle() const = 0;
    virtual bool Available(const MoveComponent& /*component*/) const { return true; }
    virtual void InitInfo(const MoveInfo* /*moveInfo*/) {}
    // Refreshed before every step with the entity's position, facing, speed and the step's delta.
    virtual void Initialize(Vector2 position, int32_t direction, float speed, float delta) = 0;
    // Advances the move's own clock; `delta` is 0 while the entity waits.
    virtual void Simulate(QARVO::Play::GSystem::MoveSystem* /*context*/, float /*delta*/, bool /*precise*/) {}
    virtual bool IsEnded() const { return false; }
    virtual bool IsArrive() const { return false; }
    virtual void Stop() {}
    // Velocity moves only; a placement move throws std::logic_error.
    virtual Vector2 CalculateVelocity() { throw std::logic_error("this move places its entity and has no velocity"); }
    // Placement moves only; a velocity move throws std::logic_error.
    virtual Vector2 CalculatePosition() { throw std::logic_error("this move drives its entity by velocity and places nothing"); }
};

// A walker of the map path.
//
// Lifetime: the map system belongs to the world, which outlives every move.
class IPathMove : public IMove {
public:
    using IMove::Initialize;
    virtual void Initialize(QARVO::Play::GSystem::MapSystem* mapSystem) = 0;
    virtual void SetTile(int32_t cur, int32_t next) = 0;
    virtual float CalculateAngle() = 0;
    // The unrounded facing that turns the model.
    virtual float CurrentFloatAngle() const = 0;
};

// A flight from a departure to a destination.
class IDestinationMove : public IMove {
public:
    virtual Vector2 Departure() const = 0;
    virtual Vector2 Destination() const = 0;
    virtual void Init(Vector2 departure, int32_t direction) = 0;
    virtual void SetDestination(Vector2 destination) = 0;
    virtual float T() const = 0;
};

// A follower of an actor.
//
// Lifetime: the target is an actor of the same world; the mover goes before it or with it.
class ITargetMove : public IMove {
public:
    virtual void SetTarget(ActorEntity* target, Vector2 offset) = 0;
};
