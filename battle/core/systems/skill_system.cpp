/*
 * Ties skill components to the entity life cycle: each override adds the skill-specific step to
 * the base class's work, and updates go to every component in the container.
 */
#include "battle/core/systems/skill_system.h"

#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

// InitComponent and SetContext dereference this pointer untested, so OnCreate has to run before
// either.
void SkillSystem::OnCreate() { _managerCacheSystem = &Group().GetSystem<ManagerCacheSystem>(); }

void SkillSystem::InitComponent(Entities::IEntity& entity) {
    ComponentSystem::InitComponent(entity);
    Components::HasSkillComponent& typed = Typed(entity);
    if (SkillComponent* component = GetComponent(typed)) {
        component->Init(typed, *_managerCacheSystem);
        component->InitComponent();
    }
}

void SkillSystem::SetContext(Components::HasSkillComponent& entity, SkillComponent& component) {
    ComponentSystem::SetContext(entity, component);
    component.InitContext(entity, *_managerCacheSystem);
}

void SkillSystem::RemoveComponent(Components::HasSkillComponent& entity) {
    // OnReturn comes before the base removal, while the component can still be looked up through
    // the entity.
    if (SkillComponent* component = GetComponent(entity)) component->OnReturn();
    ComponentSystem::RemoveComponent(entity);
}

void SkillSystem::ForceFullChargeAll() {
    componentContainer.ForEach([](const Components::HasSkillComponent&, SkillComponent& component) { component.ForceFullCharge(); });
}

void SkillSystem::OnUpdate(float dt) {
    componentContainer.ForEach([dt](const Components::HasSkillComponent&, SkillComponent& component) { component.Update(dt); });
}

}  // namespace QARVO::Play::GSystem
