#pragma once

#include "battle/core/components/icomponent.h"

// The component of invincibility windows; held by its component manager.
class InvincibleComponent : public QARVO::Play::GSystem::IComponent {};
