#pragma once

#include <string_view>

#include "player/db/tutorial_type.h"

namespace QARVO::Lobby {

// The questions the lobby asks about tutorial progress. Until the tutorials run in the lobby every
// content counts as opened: each sub tutorial is done and no step locks anything.
class TutorialManager {
public:
    TutorialManager() = delete;

    static bool CheckSubTutorialDone(SubTutorialType, std::string_view step = {}) {
        (void)step;
        return true;
    }
    // A sub tutorial starts only when its own condition holds; none runs yet.
    static void StartSubTutorial(SubTutorialType) {}
    // Tells the running sub tutorial that `step` is done.
    static void ClearSubStep(std::string_view step, bool playNext) {
        (void)step;
        (void)playNext;
    }
    // Whether the main tutorial still holds back what opens at `step`.
    static bool LockState(std::string_view step) {
        (void)step;
        return false;
    }
    // Picks the tutorial to run in the lobby; `inGame` for the battle's.
    static void SetCurTutorial(bool inGame) { (void)inGame; }
    // Plays the current main tutorial step, when one is due.
    static void StartStep() {}
    // Starts the lobby main screen's sub tutorial that is due, if any.
    static void StartLobbyMainSubTutorial() {}
};

}  // namespace QARVO::Lobby
