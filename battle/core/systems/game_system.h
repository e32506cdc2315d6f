#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

// Starts the battle and declares its clear or loss.
class GameSystem : public BaseSystem {
public:
    // Declares the loss once no party character is left. The game lifecycle fills this in; until
    // then it declares nothing.
    virtual void CheckGameOver() {}
};

}  // namespace QARVO::Play::GSystem
