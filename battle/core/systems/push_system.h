#pragma once

#include <cstdint>

#include "battle/core/components/component_markers.h"
#include "battle/core/world/base_system.h"
#include "foundation/math/vector2.h"

class ActorEntity;
class MoveComponent;
class PushInfo;

namespace QARVO::Play::GSystem {

class ManagerCacheSystem;

// Moves an actor that an area or a projectile touches: knock-back in a direction, a pull along the
// map path, a pull onto the invoker, or a teleport to the invoker. A push that cannot apply is skipped.
class PushSystem : public BaseSystem {
public:
    // Nothing for an invoker or target without movement, a target that cannot be pushed, is fixed or
    // is stopped. Knock-backs do not stack, nor land on a target already moved off its base move.
    void Push(Components::HasMoveComponent& pushInvoker, ActorEntity& target, const PushInfo& pushInfo);

    // Whole degrees, truncated toward zero, from the reference axis (-1, 0) to the direction;
    // a zero direction gives the axis itself, 0.
    static int32_t AngleOf(Vector2 direction);

protected:
    void OnCreate() override;

private:
    void PathPull(Components::HasMoveComponent& invoker, MoveComponent& invokerMove, ActorEntity& target, MoveComponent& targetMove,
                  const PushInfo& pushInfo);
    void Teleport(MoveComponent& invokerMove, MoveComponent& targetMove);

    ManagerCacheSystem* _cache = nullptr;
};

}  // namespace QARVO::Play::GSystem
