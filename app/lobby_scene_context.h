#pragma once

#include <cstdint>

#include "app/abstract_scene_context.h"

// The lobby's scene context. Entering it prepares the effects, preloads the lobby's interface sounds,
// starts the lobby music, adopts the lobby's canvases, reports the lobby's loading steps, waits for
// the lobby's main screen, publishes the public profile on the first entry of the run, awaits the
// lobby's daily refresh and then finishes the loading screen; leaving it fades the music out, lets go of
// the lobby's canvases (they go with the next scene load) and waits one frame.
class LobbySceneContext : public AbstractSceneContext {
public:
    // The lobby's frame rate when no "TargetFrame" preference is stored.
    static constexpr int32_t kDefaultTargetFrame = 60;

    GameContextType ContextType() const override { return GameContextType::Lobby; }
    void EnterContext() override;
    platform::FrameRoutine LeaveContext() override;

private:
    void AdoptCanvases();
    void ForgetSceneCanvases();
    platform::FrameRoutine EnterRoutine();

    // The popup canvases this entry handed to the game manager.
    platform::Canvas* adoptedPopup_ = nullptr;
    platform::Canvas* adoptedFullPopup_ = nullptr;
    platform::Canvas* adoptedSystemPopup_ = nullptr;
};
