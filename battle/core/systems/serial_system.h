#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Issues the entity serials.
class SerialSystem : public BaseSystem {};

}  // namespace QARVO::Play::GSystem
