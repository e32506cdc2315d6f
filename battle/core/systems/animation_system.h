#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/animation_component.h"
#include "battle/core/components/component_markers.h"

namespace QARVO::Play::GSystem {

class ActionSystem;
class StatusSystem;

// Holds the animation state that every actor shows; binds an actor's component to the actor once all
// its components exist.
class AnimationSystem : public ComponentSystem<AnimationComponent, Components::HasAnimationComponent> {
public:
    void InitComponent(Entities::IEntity& entity) override;

protected:
    void OnCreate() override;

private:
    GSystem::StatusSystem* _statusSystem = nullptr;
    GSystem::ActionSystem* _actionSystem = nullptr;
};

}  // namespace QARVO::Play::GSystem
