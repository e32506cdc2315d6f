#pragma once

#include <optional>

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Runs the monster waves of the stage.
class WaveSystem : public BaseSystem {
public:
    bool FixedUpdate() const override { return true; }
    // The running wave condition's damage factor for monsters; none without a running wave.
    virtual std::optional<float> DamageBalance() const { return std::nullopt; }
};

}  // namespace QARVO::Play::GSystem
