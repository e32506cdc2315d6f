#pragma once

#include "app/abstract_scene_context.h"

// The lobby's scene context. Entering it prepares the effects, preloads the lobby's interface sounds,
// starts the lobby music, reports the lobby's loading steps and finishes the loading screen a frame
// later; leaving it fades the music out and waits one frame.
class LobbySceneContext : public AbstractSceneContext {
public:
    GameContextType ContextType() const override { return GameContextType::Lobby; }
    void EnterContext() override;
    platform::FrameRoutine LeaveContext() override;

private:
    platform::FrameRoutine EnterRoutine();
};
