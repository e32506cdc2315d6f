#pragma once

#include "battle/core/components/icomponent.h"

// The component of contact rules of an entity; held by its component manager.
class TriggerComponent : public QARVO::Play::GSystem::IComponent {};
