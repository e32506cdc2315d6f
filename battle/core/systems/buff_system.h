#pragma once

#include "battle/core/component_managers/pooling_component_system.h"
#include "battle/core/components/buff_component.h"
#include "battle/core/components/component_markers.h"

namespace QARVO::Play::GSystem {

// Holds the buffs of every entity and attaches and detaches them.
class BuffSystem : public PoolingComponentSystem<BuffComponent, Components::HasBuffComponent> {};

}  // namespace QARVO::Play::GSystem
