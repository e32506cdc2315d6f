#pragma once

#include <functional>

#include "platform/async/task.h"

namespace platform {
class Canvas;
}

// The canvases the lobby scene hands over when it is entered; any of them may be missing.
struct LobbyCanvases {
    platform::Canvas* Main = nullptr;
    platform::Canvas* Popup = nullptr;
    platform::Canvas* FullPopup = nullptr;
    platform::Canvas* SystemPopup = nullptr;
};

// What the lobby scene offers its scene context's entry routine; the lobby shell installs them.
// Main thread only.
struct LobbyEntryHooks {
    // True once the lobby's main screen exists.
    std::function<bool()> LobbyMainExists;
    std::function<LobbyCanvases()> Canvases;
    // Publishes the player's public profile (a write that is not awaited by the entry).
    std::function<platform::Task<void>()> PublishProfile;
    // The lobby's daily refresh without the network lock, awaited before the loading page finishes.
    std::function<platform::Task<void>()> Refresh;

    static LobbyEntryHooks& Installed();
};
