#pragma once

#include "app/abstract_scene_context.h"

// The lobby's scene context. Entering it reports the lobby's loading steps and finishes the loading
// screen a frame later; leaving it waits one frame.
class LobbySceneContext : public AbstractSceneContext {
public:
    GameContextType ContextType() const override { return GameContextType::Lobby; }
    void EnterContext() override;
    platform::FrameRoutine LeaveContext() override;

private:
    platform::FrameRoutine EnterRoutine();
};
