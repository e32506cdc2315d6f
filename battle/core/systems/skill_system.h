#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/skill_component.h"

namespace QARVO::Play::GSystem {

// Holds the skill charging and use of the actors.
class SkillSystem : public ComponentSystem<SkillComponent, Components::HasSkillComponent> {};

}  // namespace QARVO::Play::GSystem
