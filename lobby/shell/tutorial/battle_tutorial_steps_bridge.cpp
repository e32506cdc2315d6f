/*
 * Passes the requested type straight on to the static tutorial manager, so the bridge keeps no
 * state.
 */
#include "lobby/shell/tutorial/battle_tutorial_steps_bridge.h"

#include "lobby/shell/tutorial/tutorial_lobby.h"
#include "lobby/shell/tutorial/tutorial_manager.h"

namespace QARVO::Lobby {

void BattleTutorialStepsBridge::StartTutorial(::TutorialType type) { TutorialManager::StartStep(type); }

}  // namespace QARVO::Lobby
