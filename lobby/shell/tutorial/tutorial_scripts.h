#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "lobby/shell/tutorial/step_tutorial.h"

namespace QARVO::Lobby {

// One script of each main kind, in chain order.
std::vector<std::unique_ptr<StepTutorial>> MakeMainTutorials();
// One script of each sub kind that has one: the lobby's and the battle's.
std::vector<std::unique_ptr<StepSubTutorial>> MakeLobbySubTutorials();
std::vector<std::unique_ptr<StepSubTutorial>> MakeBattleSubTutorials();

}  // namespace QARVO::Lobby
