#pragma once

#include <memory>

#include "battle/core/component_managers/pooling_component_system.h"
#include "battle/core/components/action_component.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/entities/actor_type.h"

class ActorEntity;

namespace QARVO::Play::Action {
class ActionContext;
}

namespace QARVO::Play::GSystem {

class AreaSystem;
class DamageSystem;
class EventSystem;
class ManagerCacheSystem;
class SerialSystem;
class SummonSystem;

// Holds and runs the skill actions of every actor: builds an actor's actions from its two skill
// containers when it joins the battle, updates them every fixed step and stops them on death.
class ActionSystem : public PoolingComponentSystem<ActionComponent, Components::HasActionComponent> {
public:
    using PoolingComponentSystem::RemoveComponent;

    bool FixedUpdate() const override { return true; }
    void InitComponent(Entities::IEntity& entity) override;
    // Stops every action of the entity, then gives its component back.
    void RemoveComponent(Components::HasActionComponent& entity) override;

    std::shared_ptr<Action::ActionContext> CreateActionContext(Components::HasActionComponent& entity);
    // Makes the actions of the actor's two containers; `actorType` is not used.
    void Init(ActorEntity& actor, ::ActorType actorType);
    // Stops every running action of the entity; an entity without actions is left.
    void StopAllActions(Entities::IEntity& entity);

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    void InitContainer(Components::HasActionComponent& entity, ActorEntity& actor, ActionComponent& component,
                       const std::shared_ptr<Action::ActionContext>& context, ActionType actionType);

    ManagerCacheSystem* _managerCacheSystem = nullptr;
    DamageSystem* _damageSystem = nullptr;
    SerialSystem* _serialSystem = nullptr;
    EventSystem* _eventSystem = nullptr;
    SummonSystem* _summonSystem = nullptr;
    AreaSystem* _areaSystem = nullptr;
};

}  // namespace QARVO::Play::GSystem
