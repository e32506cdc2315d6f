#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/skill_component.h"

namespace QARVO::Play::GSystem {

class ManagerCacheSystem;

// Charges the skill slots of every actor each frame with the play-time delta.
class SkillSystem : public ComponentSystem<SkillComponent, Components::HasSkillComponent> {
public:
    using ComponentSystem::RemoveComponent;
    using ComponentSystem::SetContext;

    void InitComponent(Entities::IEntity& entity) override;
    void SetContext(Components::HasSkillComponent& entity, SkillComponent& component) override;
    void RemoveComponent(Components::HasSkillComponent& entity) override;
    // Charges every slot of every actor at once.
    void ForceFullChargeAll();

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    ManagerCacheSystem* _managerCacheSystem = nullptr;
};

}  // namespace QARVO::Play::GSystem
