/*
 * Turns an actor or a plain position into a request to the area system. CreateAreaOnLiveActor
 * checks the actor, reads its place and angle, and hands over to CreateAreaAt, which bundles the
 * systems, template and creator into one creation context. Each failed check gives nullptr, so
 * callers may loop over actors without testing them first.
 */
#include "battle/abilities/actions/area_volley.h"

#include "battle/abilities/actions/action_context.h"
#include "battle/abilities/spawn/spawn_helpers.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/serial_system.h"
#include "platform/scene/transform.h"

namespace QARVO::Play::Action::AreaVolley {

AreaEntity* CreateAreaAt(const ActionContext* context, const std::shared_ptr<const Property::AreaTemplate>& areaTemplate,
                         int32_t creatorSerial, Vector2 position, int32_t angle, ICommandOwner* commandOwner, int32_t actionContainerIndex) {
    if (context == nullptr || areaTemplate == nullptr) return nullptr;
    const Utility::CreateAreaContext create(context->AreaSystem, context->SerialSystem, areaTemplate, creatorSerial);
    return Utility::Area::CreateArea(create, position, angle, commandOwner, static_cast<::DamageType>(actionContainerIndex));
}

AreaEntity* CreateAreaOnLiveActor(const ActionContext* context, const std::shared_ptr<const Property::AreaTemplate>& areaTemplate,
                                  int32_t creatorSerial, ActorEntity& actor, ICommandOwner* commandOwner, int32_t actionContainerIndex) {
    // The context is checked here as well as in CreateAreaAt, because the alive system is read
    // through it first.
    if (context == nullptr || context->Cache == nullptr || context->Cache->AliveSystem() == nullptr) return nullptr;
    const AliveComponent* alive = context->Cache->AliveSystem()->GetComponent(actor.Serial());
    // An actor without an alive component is treated like a dead one.
    if (alive == nullptr || alive->IsDead) return nullptr;
    const platform::Transform* transform = actor.GetTransform();
    if (transform == nullptr) return nullptr;
    const platform::Vector3 position = transform->Position();
    // Only x and y are kept; the height of the transform plays no part in the placement.
    return CreateAreaAt(context, areaTemplate, creatorSerial, {position.x, position.y}, actor.Angle(), commandOwner, actionContainerIndex);
}

}  // namespace QARVO::Play::Action::AreaVolley
