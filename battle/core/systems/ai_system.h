#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/ai_component.h"
#include "battle/core/components/component_markers.h"

namespace QARVO::Play::GSystem {

// Holds and runs the automatic play of the actors.
class AISystem : public ComponentSystem<AIComponent, Components::HasAIComponent> {
public:
    bool FixedUpdate() const override { return true; }
};

}  // namespace QARVO::Play::GSystem
