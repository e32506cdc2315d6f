#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/life_time_component.h"

namespace QARVO::Play::GSystem {

// Holds the life times of short-lived entities (areas, projectiles, traps); each starts from its
// entity's life time and counts down on play time. An entity whose time is up ends once its move has
// ended too, and a projectile left without any move ends at once.
class LifeTimeSystem : public ComponentSystem<LifeTimeComponent, Components::HasLifeTimeComponent> {
public:
    void InitComponent(Entities::IEntity& entity) override {
        Components::HasLifeTimeComponent& typed = Typed(entity);
        if (LifeTimeComponent* component = GetComponent(typed)) component->Init(typed.GetLifeTime());
        ComponentSystem::InitComponent(entity);
    }
    // Runs the destroy timing of a projectile, area or trap that has not had it; any other kind is a
    // programming error (std::logic_error).
    void DestructEntity(Components::HasLifeTimeComponent& entity);

protected:
    void OnUpdate(float dt) override;
};

}  // namespace QARVO::Play::GSystem
