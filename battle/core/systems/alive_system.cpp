#include "battle/core/systems/alive_system.h"

#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

void AliveSystem::InitComponent(Entities::IEntity& entity) {
    Components::HasAliveComponent& typed = Typed(entity);
    if (AliveComponent* component = GetComponent(typed)) SetContext(typed, *component);
    ComponentSystem::InitComponent(entity);
}

void AliveSystem::SetContext(Components::HasAliveComponent& entity, AliveComponent& component) {
    GSystem::StatusSystem* statusSystem = _cache != nullptr ? _cache->StatusSystem() : nullptr;
    component.SetContext({&entity, statusSystem != nullptr ? statusSystem->GetComponent(entity) : nullptr, _cache});
}

void AliveSystem::OnCreate() { _cache = &Group().GetSystem<ManagerCacheSystem>(); }

}  // namespace QARVO::Play::GSystem
