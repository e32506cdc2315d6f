/*
 * Maps a game context to a scene name and starts the load, so callers wait on one task whatever
 * context they pass.
 */
#include "app/scene_manager.h"

#include "foundation/asset/asset_manager.h"

platform::Task<bool> SceneManager::LoadSceneAsync(GameContextType type) const {
    switch (type) {
        case GameContextType::Lobby:
            return QARVO::Asset::AssetManager::LoadSceneAsync(type, kLobbyScene, platform::LoadSceneMode::Single);
        case GameContextType::GamePlay:
            return QARVO::Asset::AssetManager::LoadSceneAsync(type, kPlayGameScene, platform::LoadSceneMode::Single);
        // No default label, so a compiler with switch warnings can point out a context added
        // without a case.
        case GameContextType::Undefined:
            break;
    }
    return platform::Task<bool>::FromResult(false);
}
