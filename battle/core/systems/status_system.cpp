/*
 * Lets entities fill in their own status components and routes stat changes to them. A change
 * passes from entity to component to the stat of its type, and is dropped silently if either is
 * absent.
 */
#include "battle/core/systems/status_system.h"

#include "battle/core/systems/actor_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

StatusComponent& StatusSystem::AddComponent(Components::HasStatusComponent& entity) {
    StatusComponent& component = ComponentSystem::AddComponent(entity);
    entity.InitStatusComponent(component);
    return component;
}

// Makes a stat attached to no component; the returned pointer is its only owner.
std::shared_ptr<Status> StatusSystem::GetIdleStatus(float initValue, StatusType statusType) {
    auto status = std::make_shared<Status>();
    status->Init(initValue, statusType);
    return status;
}

void StatusSystem::ApplyStatus(const Components::HasStatusComponent& entity, const std::vector<StatusDelta>& statusDeltas) const {
    for (const StatusDelta& delta : statusDeltas) ApplyStatus(entity, delta);
}

void StatusSystem::ApplyStatus(const Components::HasStatusComponent& entity, const StatusDelta& statusDelta) const {
    StatusComponent* component = GetComponent(entity);
    if (component == nullptr) return;
    // The delta is queued on the stat with AddProcedure; the stat's base value is not set here.
    if (Status* status = component->GetStatus(statusDelta.Type)) status->AddProcedure(statusDelta);
}

void StatusSystem::OnCreate() { _actorSystem = &Group().GetSystem<GSystem::ActorSystem>(); }

}  // namespace QARVO::Play::GSystem
