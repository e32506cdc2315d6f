#pragma once

#include "battle/core/components/icomponent.h"

// The component of the option cards an actor holds; held by its component manager.
class OptionComponent : public QARVO::Play::GSystem::IComponent {};
