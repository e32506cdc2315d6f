#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/option_component.h"

namespace QARVO::Play::GSystem {

// Holds the option cards of the actors and applies the cards picked.
class OptionSystem : public ComponentSystem<OptionComponent, Components::HasOptionComponent> {};

}  // namespace QARVO::Play::GSystem
