#pragma once

#include <cstdint>

#include "app/abstract_scene_context.h"

// The lobby's scene context. Entering it prepares the effects, preloads the lobby's interface sounds,
// starts the lobby music, reports the lobby's loading steps and finishes the loading screen a frame
// later; leaving it fades the music out and waits one frame.
class LobbySceneContext : public AbstractSceneContext {
public:
    // The lobby's frame rate when no "TargetFrame" preference is stored.
    static constexpr int32_t kDefaultTargetFrame = 60;

    GameContextType ContextType() const override { return GameContextType::Lobby; }
    void EnterContext() override;
    platform::FrameRoutine LeaveContext() override;

private:
    platform::FrameRoutine EnterRoutine();
};
