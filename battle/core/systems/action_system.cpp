/*
 * Gives actors their skill actions and drives them through the battle. InitComponent ties a
 * component to its entity, then Init fills it from the containers of the two skill slots, with one
 * context shared by all actions of that actor. OnUpdate advances every component, and
 * RemoveComponent stops the actions before the component is given up.
 */
#include "battle/core/systems/action_system.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "battle/abilities/actions/action_context.h"
#include "battle/abilities/actions/action_factory.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/damage_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/systems/summon_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/actions/action_container_info.h"
#include "platform/core/log.h"

namespace QARVO::Play::GSystem {

void ActionSystem::OnCreate() {
    _managerCacheSystem = &Group().GetSystem<ManagerCacheSystem>();
    _damageSystem = Group().FindSystem<DamageSystem>();
    _serialSystem = Group().FindSystem<SerialSystem>();
    _eventSystem = Group().FindSystem<EventSystem>();
    _summonSystem = Group().FindSystem<SummonSystem>();
    _areaSystem = Group().FindSystem<AreaSystem>();
}

// The base call has to come first, because the component is looked up right after it to receive
// its context.
void ActionSystem::InitComponent(Entities::IEntity& entity) {
    PoolingComponentSystem::InitComponent(entity);
    Components::HasActionComponent& typed = Typed(entity);
    if (ActionComponent* component = GetComponent(typed)) component->SetContext({&typed, _managerCacheSystem});
}

// The actions are stopped while the component can still be looked up; the base call that takes it
// away comes last.
void ActionSystem::RemoveComponent(Components::HasActionComponent& entity) {
    if (ActionComponent* component = GetComponent(entity)) {
        for (const auto& [containerIdx, actions] : component->Actions()) {
            for (const auto& action : actions) action->Stop();
        }
    }
    PoolingComponentSystem::RemoveComponent(entity);
}

std::shared_ptr<Action::ActionContext> ActionSystem::CreateActionContext(Components::HasActionComponent& entity) {
    // The cast gives null for an entity that is not an ActorEntity, and the context then carries
    // no actor.
    return std::make_shared<Action::ActionContext>(_managerCacheSystem, _serialSystem, _eventSystem, _summonSystem, _areaSystem,
                                                   dynamic_cast<ActorEntity*>(&entity));
}

void ActionSystem::Init(ActorEntity& actor, ::ActorType /*actorType*/) {
    // A cast across to the marker type: an actor without it, or without a component, is left as it
    // is and gets no actions.
    auto* entity = dynamic_cast<Components::HasActionComponent*>(&actor);
    ActionComponent* component = entity != nullptr ? GetComponent(*entity) : nullptr;
    if (component == nullptr) return;
    const std::shared_ptr<Action::ActionContext> context = CreateActionContext(*entity);
    InitContainer(*entity, actor, *component, context, ActionType::Skill_1);
    InitContainer(*entity, actor, *component, context, ActionType::Skill_2);
}

void ActionSystem::InitContainer(Components::HasActionComponent& entity, ActorEntity& actor, ActionComponent& component,
                                 const std::shared_ptr<Action::ActionContext>& context, ActionType actionType) {
    const ActionContainerInfo* container = nullptr;
    // Only out_of_range is taken to mean an empty slot; any other exception leaves Init. After the
    // warning the container is still null, so the method ends below.
    try {
        container = entity.GetActionContainerInfo(actionType);
    } catch (const std::out_of_range&) {
        // A rank beyond the record's skill list: the actor has no skill of this slot.
        platform::Log::Warning("No " + std::string(platform::EnumToString(actionType)) + " container for the rank of " + actor.ToString());
    }
    if (container == nullptr) return;
    // The numeric value of the action type doubles as the key of the container in the component.
    const int32_t containerIdx = static_cast<int32_t>(actionType);
    // Positions count the actions made, so that an entry of the record that makes no action leaves no gap.
    int32_t position = 0;
    for (const std::shared_ptr<ActionInfo>& info : container->GetActionInfos()) {
        // If the second of three entries makes no action, the first gets position 0 and the third
        // gets 1: the position is offered to the second entry but not used up.
        std::shared_ptr<Action::IAction> action = Action::ActionFactory::Create(position, context, info.get(), &actor, containerIdx);
        if (action == nullptr) continue;
        component.AddAction(std::move(action));
        ++position;
    }
    // Recorded even when no entry made an action, so the container info does not prove that the
    // slot has any.
    component.SetActionGroupContainerInfo(containerIdx, container);
}

void ActionSystem::StopAllActions(Entities::IEntity& entity) {
    if (ActionComponent* component = GetComponent(entity.Serial())) component->StopAllAction();
}

void ActionSystem::OnUpdate(float dt) {
    componentContainer.ForEach([dt](const Components::HasActionComponent& entity, ActionComponent& component) {
        // The try block sits inside the walk, so one failing component loses the rest of its own
        // step while the other entities are still updated.
        try {
            component.Update(dt);
        } catch (const std::exception& error) {
            platform::Log::Error("The actions of entity " + std::to_string(entity.Serial()) + " failed in a step: " + error.what());
        }
    });
}

}  // namespace QARVO::Play::GSystem
