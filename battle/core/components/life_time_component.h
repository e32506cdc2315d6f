#pragma once

#include "battle/core/components/icomponent.h"

// The component of how long a short-lived entity lasts; held by its component manager.
class LifeTimeComponent : public QARVO::Play::GSystem::IComponent {};
