#pragma once

#include <memory>
#include <optional>

#include "app/game_context.h"
#include "platform/render/render_target.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/ui_system.h"

namespace bench_support {

// Points the game's profile folder (QARVO_HOME) at a new scratch folder unless the caller chose one,
// so a benchmark never plays on the player's own profile and two benchmarks never share one.
void UseScratchProfileFolder();

// The lobby is the current scene, loaded, its player ready and its main screen entered.
bool InLobby();
// The same with nothing over it: what the entry shows (the day's attendance, its reward, a level-up) is
// closed as a player would. Called once a frame while waiting.
bool InLobbyClosingPopups();

// The game as `qarvo` composes it, on a virtual clock, drawing each frame as its window does (the
// world under the UI) into an offscreen picture of the window's reference size: a provisioned
// embedded store in the program's user folder, a new player with the tutorials counted as done, and
// the lobby reached and settled. One at a time: it makes a game context of its own, which puts the shell's
// process-wide state back as a fresh process finds it when it starts and when it ends.
class ShippedLobby {
public:
    // Throws std::runtime_error when the lobby is not reached within three minutes of real time.
    ShippedLobby();
    ~ShippedLobby();
    ShippedLobby(const ShippedLobby&) = delete;
    ShippedLobby& operator=(const ShippedLobby&) = delete;

    // Runs one 1/60 s frame and says whether it drew the picture anew.
    bool RunFrame();
    platform::RenderTarget& Target() { return *target_; }

private:
    bool drew_ = false;
    // Made first and ended after the loop, as the program does.
    std::optional<GameContext> game_{std::in_place};
    std::unique_ptr<platform::GameLoop> loop_;
    std::unique_ptr<platform::RenderTarget> target_;
    std::unique_ptr<platform::UiSystem> ui_;
};

}  // namespace bench_support
