#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

// Builds one battle world: seeded first, then every system of the creation table, then every
// OnCreate, then every OnReady, and finally the announcement WorldInitialize carrying the world.
class Bootstrap {
public:
    // Without a seed the world stays unseeded and every draw gives 0.
    Bootstrap& SetRandomSeed(std::optional<uint32_t> value);
    Bootstrap& SetScene(std::optional<std::string> scene);

    std::unique_ptr<ManualSystemGroup> Create() const;

private:
    std::optional<uint32_t> _randomSeed;
    std::optional<std::string> _scene;
};

}  // namespace QARVO::Play::GSystem
