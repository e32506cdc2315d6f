#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Runs the monster waves of the stage.
class WaveSystem : public BaseSystem {
public:
    bool FixedUpdate() const override { return true; }
};

}  // namespace QARVO::Play::GSystem
