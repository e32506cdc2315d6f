/*
 * Binds each actor's animation component to its actor after the base initialisation.
 */
#include "battle/core/systems/animation_system.h"

#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/action_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

void AnimationSystem::InitComponent(Entities::IEntity& entity) {
    ComponentSystem::InitComponent(entity);
    auto* actor = dynamic_cast<ActorEntity*>(&entity);
    // Entities that are not actors get the base initialisation only.
    if (actor == nullptr) return;
    if (AnimationComponent* component = GetComponent(*actor)) component->Init(*actor);
}

void AnimationSystem::OnCreate() {
    // Both systems are taken by reference from the group, so they are expected to exist when this
    // one is created.
    _statusSystem = &Group().GetSystem<GSystem::StatusSystem>();
    _actionSystem = &Group().GetSystem<GSystem::ActionSystem>();
}

}  // namespace QARVO::Play::GSystem
