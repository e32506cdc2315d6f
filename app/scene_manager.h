#pragma once

#include "foundation/asset/game_context_type.h"
#include "foundation/singleton_for_component.h"
#include "platform/async/task.h"

// Which scene each scene context loads. The scenes are registered with the game loop under these
// names and are loaded through the asset service, each replacing the scene before it.
class SceneManager : public SingletonForComponent<SceneManager> {
public:
    static constexpr const char* kLobbyScene = "Lobby";
    static constexpr const char* kPlayGameScene = "GamePlay";

    // Completes once the scene has been built (true); at once with false for a type without a scene.
    platform::Task<bool> LoadSceneAsync(GameContextType type) const;

protected:
    void Init() override { Owner().KeepAcrossSceneLoads(); }
};
