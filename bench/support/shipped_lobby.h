#pragma once

#include <memory>

#include "platform/render/render_target.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/ui_system.h"

namespace bench_support {

// The game as `qarvo` composes it, on a virtual clock, drawing each frame as its window does (the
// world under the UI) into an offscreen picture of the window's reference size: a provisioned
// embedded store in the program's user folder, a new player with the tutorials counted as done, and
// the lobby reached and settled. One at a time: it puts the shell's process-wide state back as a
// fresh process finds it when it starts and when it ends.
class ShippedLobby {
public:
    // Throws std::runtime_error when the lobby is not reached within a minute of real time.
    ShippedLobby();
    ~ShippedLobby();
    ShippedLobby(const ShippedLobby&) = delete;
    ShippedLobby& operator=(const ShippedLobby&) = delete;

    // Runs one 1/60 s frame and says whether it drew the picture anew.
    bool RunFrame();
    platform::RenderTarget& Target() { return *target_; }

private:
    bool drew_ = false;
    std::unique_ptr<platform::GameLoop> loop_;
    std::unique_ptr<platform::RenderTarget> target_;
    std::unique_ptr<platform::UiSystem> ui_;
};

}  // namespace bench_support
