/*
 * Sets up the lobby scene's root: on waking it scales the UI drag threshold to the screen, fills
 * in the canvases the template left empty, subscribes to the lobby events and publishes itself as
 * the shared instance. From then on the enter and leave events are passed to the main screen.
 * Destruction takes back both the subscription and the instance.
 */
#include "lobby/screens/main/lobby_manager.h"

#include "lobby/screens/main/lobby_main.h"
#include "lobby/shell/top/ui_move_icons.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/screen_dpi.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"

namespace QARVO::Lobby {
namespace {

// A popup canvas of the lobby scene, for a lobby whose template places none; it goes with the scene.
platform::Canvas& MakePopupCanvas(const char* name, int sortingOrder) {
    auto& canvas = platform::CreateUiNode(name, nullptr).Owner().AddComponent<platform::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

}  // namespace

const EventDisp::EventHandlerList& LobbyManager::Handlers() const {
    // Built once, on the first call, and shared by later calls; the entries are member pointers,
    // so the list is tied to no particular object.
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
    if (!_mainCanvas.Get()) _mainCanvas = platform::Ref<platform::Canvas>(GetComponent<platform::Canvas>());
    if (!_popupCanvas.Get()) _popupCanvas = platform::Ref<platform::Canvas>(&MakePopupCanvas("PopupCanvas", kPopupSortingOrder));
    if (!_fullPopupCanvas.Get()) _fullPopupCanvas = platform::Ref<platform::Canvas>(&MakePopupCanvas("FullPopupCanvas", kFullPopupSortingOrder));
    if (!_systemPopupCanvas.Get()) {
        _systemPopupCanvas = platform::Ref<platform::Canvas>(&MakePopupCanvas("SystemPopupCanvas", kSystemPopupSortingOrder));
    }
    EventDisp::EventDispatcher::Instance().Register(*this);
    _instance = platform::Ref<LobbyManager>(this);
}

void LobbyManager::OnDestroy() {
    // The shared instance is cleared only if it is still this object, so a newer manager that woke
    // before this one was destroyed keeps its place.
    if (_instance.Get() == this) _instance = {};
    EventDisp::EventDispatcher::Instance().Unregister(*this);
}

void LobbyManager::OnEnterLobby(std::shared_ptr<EventDisp::EventParamType> /*param*/) {
    if (LobbyMain* main = _lobbyMain.Get()) main->OnEnter(true);
}

void LobbyManager::OnLeaveLobby(std::shared_ptr<EventDisp::EventParamType> /*param*/) {
    LobbyMain* main = _lobbyMain.Get();
    // A leave event is dropped unless the main screen reports itself shown; entering has no such
    // check.
    if (main && main->IsShow()) main->OnLeave();
}

}  // namespace QARVO::Lobby
