/*
 * Builds the entry scene and runs start-up from it. Registering only stores a builder; when the
 * scene loads, the builder makes the starter and the popup canvases, and EntryScene::Start hands
 * the canvases over and starts the routine. That routine runs the bootstrap and, if it succeeded,
 * enters the lobby.
 */
#include "app/entry/starter.h"

#include <map>
#include <string>

#include "app/game_manager.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_node.h"
#include "ui/popup/back_button_controller.h"

namespace EntryPoint {
namespace {

// The popup canvases outlive the entry scene: popups go on them until a scene hands over its own.
// A restart replaces the ones an earlier entry scene made.
platform::Canvas& MakeCanvas(const char* name, int sortingOrder) {
    // Remembers the object made last under each name. The first call for a name finds an empty
    // reference and destroys nothing.
    static std::map<std::string, platform::Ref<platform::SceneObject>> kept;
    if (platform::SceneObject* earlier = kept[name].Get()) platform::Destroy(*earlier);
    platform::SceneObject& object = platform::CreateUiNode(name, nullptr).Owner();
    object.KeepAcrossSceneLoads();
    kept[name] = platform::Ref<platform::SceneObject>(&object);
    auto& canvas = object.AddComponent<platform::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

}  // namespace

void Starter::Awake() {
    // Copied first, because the next line overwrites the member with Lobby, the value EnterRoutine
    // checks before it enters the lobby.
    StartContextType = _startContextType;
    _startContextType = ::GameContextType::Lobby;
    _isToolMode = false;
    IsToolMode = false;
    _bootStrapInit = true;
}

void Starter::StartEnterRoutine() {
    // Hosted by the manager, the routine is not cut off when the lobby's scene replaces this one.
    if (GameManager* manager = GameManager::Existing()) manager->StartRoutine(EnterRoutine());
    else StartRoutine(EnterRoutine());
}

platform::FrameRoutine Starter::EnterRoutine() {
    co_yield _bootstrap.EnterAsync(_serverType, false);
    if (!_bootstrap.IsSuccess) co_return;
    GameManager& manager = GameManager::Instance();
    manager.SetToolMode(false);
    if (_startContextType == ::GameContextType::Lobby) co_yield manager.EnterContext(::GameContextType::Lobby);
}

void EntryScene::Start() {
    GameManager& manager = GameManager::Instance();
    // The canvases are handed over before start-up begins, since its first message boxes may
    // already need one.
    manager.PopupCanvas = _popupCanvas.Get();
    manager.FullPopupCanvas = _fullPopupCanvas.Get();
    manager.SystemPopupCanvas = _systemPopupCanvas.Get();
    if (Starter* starter = _starter.Get()) starter->StartEnterRoutine();
}

void RegisterEntryScene(platform::SceneManager& scenes, ::ServerType serverType) {
    scenes.RegisterScene(kEntrySceneName, [serverType](platform::SceneManager&) {
        // Called for its effect: the manager now exists, so StartEnterRoutine finds it through
        // Existing().
        GameManager::Instance();
        platform::SceneObject& root = platform::SceneObject::Create("Entry");
        // The controller is kept across scene loads, so a restart finds the one already there.
        if (!UI::BackButtonController::Instance()) {
            platform::SceneObject& back = platform::SceneObject::Create("BackButtonController");
            back.AddComponent<UI::BackButtonController>();
            back.KeepAcrossSceneLoads();
        }
        Starter& starter = root.AddComponent<Starter>();
        starter.SetEnvironment(serverType);
        EntryScene& entry = root.AddComponent<EntryScene>();
        entry._starter = &starter;
        // Higher orders lie on top: system popups (300) over full popups (200) over ordinary ones
        // (100).
        entry._popupCanvas = &MakeCanvas("PopupCanvas", 100);
        entry._fullPopupCanvas = &MakeCanvas("FullPopupCanvas", 200);
        entry._systemPopupCanvas = &MakeCanvas("SystemPopupCanvas", 300);
    });
}

}  // namespace EntryPoint
