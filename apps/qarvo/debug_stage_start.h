#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

// Starts one stage straight from the lobby, once: as soon as the lobby has been entered and its loading
// page is gone, the stage becomes the selected map and the game manager enters the battle with the
// given seed, as the lobby's play button would.
class DebugStageStart : public platform::Component {
public:
    // Made on an object that survives scene loads.
    static void Install(std::string stageId, uint32_t seed);

protected:
    void Update() override;

private:
    std::string stageId_;
    uint32_t seed_ = 1;
    bool started_ = false;
};
