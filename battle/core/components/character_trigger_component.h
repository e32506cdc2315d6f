#pragma once

#include "battle/core/components/icomponent.h"

// The component of a character's attack rhythm on contact; held by its component manager.
class CharacterTriggerComponent : public QARVO::Play::GSystem::IComponent {};
