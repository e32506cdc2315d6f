#pragma once

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/character_trigger_component.h"
#include "battle/core/components/component_markers.h"

namespace QARVO::Play::GSystem {

// Holds the contact attack rhythm of every character.
class CharacterTriggerSystem : public ComponentSystem<CharacterTriggerComponent, Components::HasCharacterTriggerComponent> {};

}  // namespace QARVO::Play::GSystem
