#pragma once

namespace platform {
class SceneManager;
}

// The battle scene: the GamePlayManager with its four canvases (main, popups, full-screen popups,
// system popups, in rising sorting order). Registered under SceneManager::kPlayGameScene.
void RegisterGamePlayScene(platform::SceneManager& scenes);
