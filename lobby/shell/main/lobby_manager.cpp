/*
 * Passes the lobby's enter and leave events on to the main lobby view and sets the UI's drag
 * threshold on waking. Awake registers with the event dispatcher and publishes this manager as the
 * instance; OnDestroy undoes both.
 */
#include "lobby/shell/main/lobby_manager.h"

#include "lobby/shell/main/lobby_main.h"
#include "lobby/shell/top/ui_move_icons.h"
#include "platform/ui/screen_dpi.h"
#include "platform/ui/ui_system.h"

namespace QARVO::Lobby {

const EventDisp::EventHandlerList& LobbyManager::Handlers() const {
    // Built on the first call and shared by every manager: the entries are member pointers, tied
    // to no single object.
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList()
                                                            .On(EventDisp::EventDpType::EnterLobby, &LobbyManager::OnEnterLobby)
                                                            .On(EventDisp::EventDpType::LeaveLobby, &LobbyManager::OnLeaveLobby);
    return handlers;
}

void LobbyManager::Awake() {
    // Half a centimetre of finger travel before a press turns into a drag, whatever the screen's density.
    if (platform::UiSystem::Exists()) {
        platform::UiSystem& ui = platform::UiSystem::Current();
        ui.Events().SetDragThreshold(platform::DragThresholdForDpi(platform::ScreenDpi(ui.Target())));
    }
    EventDisp::EventDispatcher::Instance().Register(*this);
    _instance = platform::Ref<LobbyManager>(this);
}

void LobbyManager::OnDestroy() {
    // Another manager may have taken _instance since, so it is cleared only while it still points
    // here.
    if (_instance.Get() == this) _instance = {};
    EventDisp::EventDispatcher::Instance().Unregister(*this);
}

void LobbyManager::OnEnterLobby(std::shared_ptr<EventDisp::EventParamType> /*param*/) {
    if (LobbyMain* main = _lobbyMain.Get()) main->OnEnter(true);
}

void LobbyManager::OnLeaveLobby(std::shared_ptr<EventDisp::EventParamType> /*param*/) {
    LobbyMain* main = _lobbyMain.Get();
    // OnLeave runs only for a view that is showing; otherwise the event is dropped.
    if (main && main->IsShow()) main->OnLeave();
}

}  // namespace QARVO::Lobby
