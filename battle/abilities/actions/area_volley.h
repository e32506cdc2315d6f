#pragma once

#include <cstdint>
#include <memory>

#include "battle/abilities/spawn/spawn_systems.h"
#include "data/battle_records/templates/area_template.h"
#include "foundation/math/vector2.h"

class ActorEntity;
class AreaEntity;

namespace QARVO::Play::Action {

class ActionContext;

// Areas placed on actors and traps rather than from the owner.
namespace AreaVolley {

// The template's area at the position and angle, made for `creatorSerial` with the container index as
// its damage type; nullptr when the area system refuses.
AreaEntity* CreateAreaAt(const ActionContext* context, const std::shared_ptr<const Property::AreaTemplate>& areaTemplate,
                         int32_t creatorSerial, Vector2 position, int32_t angle, ICommandOwner* commandOwner, int32_t actionContainerIndex);
// An area on the actor, facing its way, when the actor is alive.
AreaEntity* CreateAreaOnLiveActor(const ActionContext* context, const std::shared_ptr<const Property::AreaTemplate>& areaTemplate,
                                  int32_t creatorSerial, ActorEntity& actor, ICommandOwner* commandOwner, int32_t actionContainerIndex);

}  // namespace AreaVolley
}  // namespace QARVO::Play::Action
