#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Turns the contacts of projectiles into hits.
class ProjectileTriggerSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
