#pragma once

#include <string>

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Loads what the stage needs before the battle starts.
class LoadingSystem : public BaseSystem {
public:
    // Starts loading the stage of the stage id; the battle context calls it once the world is built.
    void LoadAsset(const std::string& /*mapDetailId*/) {}
};

}  // namespace QARVO::Play::GSystem
