/*
 * Polls the lobby each frame and quits the game loop the first time it is ready.
 */
#include "apps/qarvo/end_run_at_lobby.h"

#include "apps/qarvo/lobby_readiness.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

void EndRunAtLobby::Install() {
    platform::SceneObject& object = platform::SceneObject::Create("EndRunAtLobby");
    object.KeepAcrossSceneLoads();
    object.AddComponent<EndRunAtLobby>();
}

void EndRunAtLobby::Update() {
    if (!LobbyIsReady()) return;
    platform::Log::Info("The lobby is ready; the run ends");
    platform::GameLoop::Current().Quit();
    // Switched off after the request, so later frames do not log and quit again.
    SetEnabled(false);
}
