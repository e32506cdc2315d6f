#pragma once

#include "battle/core/world/base_system.h"

namespace QARVO::Play::GSystem {

class GameSystem;

// The entry point of a loss.
class GameOverSystem : public BaseSystem {
public:
    void GameOverImmediate();

protected:
    void OnCreate() override;

private:
    GameSystem* _gameSystem = nullptr;
};

}  // namespace QARVO::Play::GSystem
