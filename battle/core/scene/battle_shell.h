#pragma once

#include <functional>

namespace QARVO::Play {

// What the battle's screens ask of the game around the battle: whether it runs as the design tool,
// whether the battle is the current scene, the way back to the lobby and the resumption of a stopped
// battle. The game manager installs them while it lives; without it the battle is not the tool, is not
// current, and neither call does anything. Main thread only.
struct BattleShell {
    std::function<bool()> IsToolMode;
    std::function<bool()> IsBattleCurrent;
    // Starts the return to the lobby, leaving the battle.
    std::function<void()> GoToLobby;
    std::function<void()> ResumeBattle;

    // The hooks in force; assign to install or replace them.
    static BattleShell& Installed();

    static bool ToolMode();
    static bool BattleCurrent();
    static void LeaveToLobby();
    static void Resume();
};

}  // namespace QARVO::Play
