#pragma once

#include "battle/core/components/icomponent.h"

// The component of the side and the owner of an entity; held by its component manager.
class OwnerComponent : public QARVO::Play::GSystem::IComponent {};
