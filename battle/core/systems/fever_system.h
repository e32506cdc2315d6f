#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Runs fever mode.
class FeverSystem : public BaseSystem {
public:
    // Seconds of fever time left: 10 when it starts, counting down, 0 outside fever time.
    virtual float RemainFeverTime() const { return 0; }
};

}  // namespace QARVO::Play::GSystem
