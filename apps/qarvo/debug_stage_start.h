#pragma once

#include <cstdint>
#include <string>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/scene/component.h"

// Starts one stage straight from the lobby, once: as soon as the lobby has been entered and its loading
// page is gone, the stage becomes the selected map and the game manager enters the battle with the
// given seed, as the lobby's play button would. With `endRunAfterResult` (a headless run, where nobody
// taps the result away) the run ends once the battle's result has been handled, stored or not.
class DebugStageStart : public platform::Component, public QARVO::EventDisp::EventSubscriber {
public:
    // Made on an object that survives scene loads.
    static void Install(std::string stageId, uint32_t seed, bool endRunAfterResult);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    const QARVO::EventDisp::EventHandlerList& Handlers() const override;

private:
    void OnGameResult(std::shared_ptr<QARVO::EventDisp::GameResultParam> param);

    std::string stageId_;
    uint32_t seed_ = 1;
    bool endRunAfterResult_ = false;
    bool started_ = false;
    bool resultHandled_ = false;
};
