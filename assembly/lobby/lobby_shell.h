#pragma once

namespace platform {
class SceneManager;
}

namespace QARVO::Lobby {

// Puts the lobby into the game: its component types, its loading page, the screens its shortcuts
// open and the lobby scene, built from the lobby template.
void InstallLobbyShell(platform::SceneManager& scenes);
// The lobby scene's objects, made from the template in the current scene; false, logged, without it.
bool BuildLobbyScene();

}  // namespace QARVO::Lobby
