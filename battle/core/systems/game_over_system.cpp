/*
 * Passes a loss on to GameSystem as OnGameEnd(false); without a GameSystem in the group the call
 * does nothing.
 */
#include "battle/core/systems/game_over_system.h"

#include "battle/core/systems/game_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

void GameOverSystem::OnCreate() { _gameSystem = Group().FindSystem<GameSystem>(); }

void GameOverSystem::GameOverImmediate() {
    if (_gameSystem != nullptr) _gameSystem->OnGameEnd(false);
}

}  // namespace QARVO::Play::GSystem
