#pragma once

#include "battle/core/component_managers/pooling_component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/move_component.h"

namespace QARVO::Play::GSystem {

// Holds and advances the movement of every moving entity.
class MoveSystem : public PoolingComponentSystem<MoveComponent, Components::HasMoveComponent> {
public:
    bool FixedUpdate() const override { return true; }
};

}  // namespace QARVO::Play::GSystem
