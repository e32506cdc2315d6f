#pragma once

#include <cstdint>
#include <string>

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Keeps the battle's statistics and builds its result.
class PlayResultSystem : public BaseSystem {
public:
    // A party character joined or left the battle. The statistics fill these in; until then they
    // keep nothing.
    virtual void OnAddCharacter(const std::string& /*id*/, int32_t /*rank*/, int32_t /*level*/) {}
    virtual void OnCharacterDead(const std::string& /*id*/) {}
};

}  // namespace QARVO::Play::GSystem
