#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "battle/core/placement/calculate_context.h"
#include "data/battle_records/templates/template_types.h"
#include "foundation/math/vector2.h"

// Where an area, a projectile or a generator starts and which way it faces (whole degrees), from a
// departure type. Placements at the owner, on a path tile or on a random tile draw the world's random
// source exactly once, offset record or not.
class CalcHelper {
public:
    using Placement = std::pair<Vector2, int32_t>;

    static Placement GetPositionAndDirection(const CalculateContext& context, DepartureType departureType, std::optional<Vector2> position,
                                             Vector2 startPos, int32_t startDirection);
    // At the owner, the offset turned by the final angle.
    static Placement GetAttributePositionAndDirection(const CalculateContext& context);
    // At the owner's current target; without one, at `position` when given, else at the owner.
    static Placement TargetActor(const CalculateContext& context, std::optional<Vector2> position);
    // On the path ahead of the owner; throws std::invalid_argument without an offset record.
    static Placement PathTile(const CalculateContext& context);
    static Placement RandomTile(const CalculateContext& context);

private:
    static int32_t BaseAngle(const CalculateContext& context);
    static int32_t DrawAngle(const CalculateContext& context);
};
