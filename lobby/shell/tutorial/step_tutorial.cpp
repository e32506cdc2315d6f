/*
 * Moves a main or sub script on by one step value when its current step is cleared, and refreshes
 * the lobby icon on a skip.
 */
#include "lobby/shell/tutorial/step_tutorial.h"

#include "lobby/shell/tutorial/tutorial_lobby.h"
#include "lobby/shell/tutorial/tutorial_manager.h"

namespace QARVO::Lobby {

// A clear for another step, or before StartStep, changes nothing, so a repeated clear cannot
// advance twice.
void StepTutorial::ClearStep(TutorialStepType step) {
    if (Started && step == _curStep) _curStep = static_cast<TutorialStepType>(static_cast<int32_t>(step) + 1);
}

void StepTutorial::SkipStep() {
    if (TutorialManager::InLobby()) TutorialManager::Lobby().RefreshIcon();
}

void StepSubTutorial::ClearStep(SubTutorialStepType step) {
    if (Started && step == _curStep) _curStep = static_cast<SubTutorialStepType>(static_cast<int32_t>(step) + 1);
}

void StepSubTutorial::SkipStep() {
    if (TutorialManager::InLobby()) TutorialManager::Lobby().RefreshIcon();
}

}  // namespace QARVO::Lobby
