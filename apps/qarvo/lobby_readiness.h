#pragma once

#include "app/abstract_scene_context.h"
#include "app/game_manager.h"

// The lobby is the current scene, its loading page is gone and nothing is leaving it: what a player
// would see as the lobby ready to be tapped.
inline bool LobbyIsReady() {
    GameManager* manager = GameManager::Existing();
    if (!manager || !manager->CurrentSceneContext() || manager->CurrentSceneContext()->ContextType() != GameContextType::Lobby) return false;
    return !AbstractSceneContext::IsLoading && !manager->CurrentLoadingContext() && !manager->IsLeavingCurrentScene;
}
