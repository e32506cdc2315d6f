#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Creates, runs and removes generators.
class GeneratorSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
