#pragma once

#include <memory>

#include "foundation/event_disp/event_dispatcher.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas.h"
#include "platform/ui/templates/field_declarations.h"

namespace QARVO::Lobby {

class LobbyMain;
namespace MainView::Top {
class UIMoveIcons;
}

// The lobby scene's root: its canvases, the flying-icon view and the main screen, which it enters
// when the popups show the lobby again and leaves when a popup hides it. The main canvas is the root's
// own unless the template names one; popup canvases the template does not name are made in the scene,
// over everything the lobby draws. Main thread only.
class LobbyManager : public platform::Component, public EventDisp::EventSubscriber {
public:
    static constexpr int kPopupSortingOrder = 100;
    static constexpr int kFullPopupSortingOrder = 200;
    static constexpr int kSystemPopupSortingOrder = 300;

    static LobbyManager* Instance() { return _instance.Get(); }

    platform::Canvas* MainCanvas() const { return _mainCanvas.Get(); }
    platform::Canvas* PopupCanvas() const { return _popupCanvas.Get(); }
    platform::Canvas* FullPopupCanvas() const { return _fullPopupCanvas.Get(); }
    platform::Canvas* SystemPopupCanvas() const { return _systemPopupCanvas.Get(); }
    MainView::Top::UIMoveIcons* MoveIcons() const { return _moveIcons.Get(); }

    const EventDisp::EventHandlerList& Handlers() const override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_mainCanvas", &LobbyManager::_mainCanvas)
            .Reference("_popupCanvas", &LobbyManager::_popupCanvas)
            .Reference("_fullPopupCanvas", &LobbyManager::_fullPopupCanvas)
            .Reference("_systemPopupCanvas", &LobbyManager::_systemPopupCanvas)
            .Reference("_lobbyMain", &LobbyManager::_lobbyMain, platform::Need::Required)
            .Reference("_moveIcons", &LobbyManager::_moveIcons);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEnterLobby(std::shared_ptr<EventDisp::EventParamType> param);
    void OnLeaveLobby(std::shared_ptr<EventDisp::EventParamType> param);

    inline static platform::Ref<LobbyManager> _instance;

    platform::Ref<platform::Canvas> _mainCanvas;
    platform::Ref<platform::Canvas> _popupCanvas;
    platform::Ref<platform::Canvas> _fullPopupCanvas;
    platform::Ref<platform::Canvas> _systemPopupCanvas;
    platform::Ref<LobbyMain> _lobbyMain;
    platform::Ref<MainView::Top::UIMoveIcons> _moveIcons;
};

}  // namespace QARVO::Lobby
