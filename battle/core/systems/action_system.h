#pragma once

#include "battle/core/component_managers/pooling_component_system.h"
#include "battle/core/components/action_component.h"
#include "battle/core/components/component_markers.h"

namespace QARVO::Play::GSystem {

// Holds and runs the skill actions of every actor.
class ActionSystem : public PoolingComponentSystem<ActionComponent, Components::HasActionComponent> {
public:
    bool FixedUpdate() const override { return true; }
};

}  // namespace QARVO::Play::GSystem
