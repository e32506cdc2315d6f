#pragma once

#include "battle/core/components/icomponent.h"

// The component of an entity's stats; held by its component manager.
class StatusComponent : public QARVO::Play::GSystem::IComponent {};
