#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Registers, counts, finds and removes the actors.
class ActorSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
