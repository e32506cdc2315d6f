#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/life_time_component.h"

namespace QARVO::Play::GSystem {

// Holds the life times of short-lived entities; each starts from its entity's life time.
class LifeTimeSystem : public ComponentSystem<LifeTimeComponent, Components::HasLifeTimeComponent> {
public:
    void InitComponent(Entities::IEntity& entity) override {
        Components::HasLifeTimeComponent& typed = Typed(entity);
        if (LifeTimeComponent* component = GetComponent(typed)) component->Init(typed.GetLifeTime());
        ComponentSystem::InitComponent(entity);
    }
};

}  // namespace QARVO::Play::GSystem
