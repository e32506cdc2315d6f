#pragma once

#include <cstdint>

#include "battle/core/components/component_markers.h"
#include "foundation/math/vector2.h"

class ActorEntity;
class MoveComponent;
class MoveInfo;

namespace QARVO::Play::GSystem {

class ManualSystemGroup;

// How an area, a projectile or a generator sets off along the map path from where it is made: its
// tiles and direction of travel follow its owner's, turned round (stepping back past tile 0 to the
// last tile) when its move record says so; its
// speed follows the owner's when the record asks; its move is made from the record and stacked.
struct ShortLivedMoveSetup {
    Vector2 position;
    int32_t angle = 0;
    // Areas turn their object to the angle; projectiles and generators do not.
    bool setRotation = true;
    // Generators turn to 0 whatever the angle and keep their move and look directions.
    bool keepDirections = false;
    // Projectiles wait this long before they move and aim at the origin.
    float waitTime = 0;
    bool setDestination = false;

    // Does nothing for an entity without a movement component.
    void Apply(ManualSystemGroup& world, Components::HasMoveComponent& entity, const MoveInfo& moveInfo, ActorEntity* owner) const;
};

}  // namespace QARVO::Play::GSystem
