#pragma once

#include "battle/core/waves/battle_tutorial_steps.h"

namespace QARVO::Lobby {

// The battle's wave starts reaching the main chain: each asks for the tutorial of its kind, which
// starts only when it is current and not started yet.
class BattleTutorialStepsBridge final : public Play::Wave::IBattleTutorialSteps {
public:
    void StartTutorial(::TutorialType type) override;
};

}  // namespace QARVO::Lobby
