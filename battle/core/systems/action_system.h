#pragma once

#include "battle/core/component_managers/pooling_component_system.h"
#include "battle/core/components/action_component.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/entities/actor_type.h"

class ActorEntity;

namespace QARVO::Play::GSystem {

// Holds and runs the skill actions of every actor.
class ActionSystem : public PoolingComponentSystem<ActionComponent, Components::HasActionComponent> {
public:
    bool FixedUpdate() const override { return true; }
    // Prepares the actions of an actor that has just joined the battle. The skill actions fill this
    // in; until then it prepares nothing.
    virtual void Init(ActorEntity& /*actor*/, ::ActorType /*actorType*/) {}
    // Stops every action of the actor (a dying actor).
    virtual void StopAllActions(ActorEntity& /*actor*/) {}
};

}  // namespace QARVO::Play::GSystem
