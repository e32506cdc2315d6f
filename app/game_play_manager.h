#pragma once

#include <memory>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "foundation/event_disp/params/lobby_params.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace platform {
class Canvas;
}

// The battle scene's own behaviour: it holds the scene's four canvases for the battle context and
// listens on the event bus while the scene lives. On GameResult it ends the game and opens the
// result popup; on LoadingComplete it resumes play time.
class GamePlayManager : public platform::Component, public QARVO::EventDisp::EventSubscriber {
public:
    // The live instance, or nullptr.
    static GamePlayManager* Instance() { return _instance.Get(); }

    // Set by the scene that is built with it.
    void SetCanvases(platform::Canvas* mainCanvas, platform::Canvas* popupCanvas, platform::Canvas* fullPopupCanvas,
                     platform::Canvas* systemPopupCanvas);
    platform::Canvas* MainCanvas() const { return _mainCanvas.Get(); }
    platform::Canvas* PopupCanvas() const { return _popupCanvas.Get(); }
    platform::Canvas* FullPopupCanvas() const { return _fullPopupCanvas.Get(); }
    platform::Canvas* SystemPopupCanvas() const { return _systemPopupCanvas.Get(); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameResult(std::shared_ptr<QARVO::EventDisp::GameResultParam> param);
    void OnLoadingComplete(std::shared_ptr<QARVO::EventDisp::LoadingCompleteParam> param);

    inline static platform::Ref<GamePlayManager> _instance;
    platform::Ref<platform::Canvas> _mainCanvas;
    platform::Ref<platform::Canvas> _popupCanvas;
    platform::Ref<platform::Canvas> _fullPopupCanvas;
    platform::Ref<platform::Canvas> _systemPopupCanvas;
};
