#pragma once

#include "platform/scene/component.h"

// Ends a headless run once the lobby is ready, so a check that only needs sign-in and the lobby
// takes as long as they do rather than a fixed number of frames.
class EndRunAtLobby : public platform::Component {
public:
    // Made on an object that survives scene loads.
    static void Install();

protected:
    void Update() override;
};
