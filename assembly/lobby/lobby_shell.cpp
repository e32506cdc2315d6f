#include "assembly/lobby/lobby_shell.h"

#include <memory>
#include <string>

#include "app/entry/entry_bootstrap.h"
#include "app/lobby_entry_hooks.h"
#include "app/scene_manager.h"
#include "app/services/service_manager.h"
#include "assembly/lobby/lobby_component_types.h"
#include "assembly/lobby/lobby_main_tutorial_lobby.h"
#include "assembly/lobby/lobby_reward_hooks.h"
#include "assembly/lobby/lobby_screens.h"
#include "lobby/characters/gear/gear_component_types.h"
#include "lobby/characters/lobby_main_hooks.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/screens/main/lobby_manager.h"
#include "lobby/shell/loading/loading_page.h"
#include "lobby/shell/tutorial/tutorial_canvas.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_assets.h"
#include "platform/core/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/templates/ui_template.h"

namespace QARVO::Lobby {
namespace {

constexpr const char* kLobbyTemplate = "Prefabs/Lobby";

// The tutorials' view of the running lobby, handed to the tutorial overlay when it is made.
ITutorialLobby& RunningLobby() {
    static LobbyMainTutorialLobby lobby;
    return lobby;
}

// The character screens tell the lobby main screen of party changes and automatic result popups.
void InstallLobbyMainHooks() {
    auto& hooks = CharacterPanel::LobbyMainHooks::Installed();
    hooks.OnEquipCharacter = [](const EventDisp::OnEquipCharacterParam& /*param*/) {
        if (LobbyMain* lobby = LobbyMain::Instance()) lobby->OnEquipCharacter();
    };
    hooks.SetCharacterEnahncePopupOpen = [](bool started) {
        if (LobbyMain* lobby = LobbyMain::Instance()) lobby->CharacterEnahncePopupOpen = started;
    };
}

// The lobby scene context waits for the main screen, takes the scene's canvases, publishes the
// profile and awaits the daily refresh through these.
void InstallLobbyEntryHooks() {
    LobbyEntryHooks& hooks = LobbyEntryHooks::Installed();
    hooks.LobbyMainExists = [] { return LobbyMain::Instance() != nullptr; };
    hooks.Canvases = [] {
        LobbyCanvases canvases;
        if (const LobbyManager* manager = LobbyManager::Instance()) {
            canvases.Main = manager->MainCanvas();
            canvases.Popup = manager->PopupCanvas();
            canvases.FullPopup = manager->FullPopupCanvas();
            canvases.SystemPopup = manager->SystemPopupCanvas();
        }
        return canvases;
    };
    hooks.PublishProfile = [] {
        PlayerServices* player = ServiceManager::Instance().Player.get();
        return player ? player->Friends.SetFriend() : platform::Task<void>::CompletedTask();
    };
    hooks.Refresh = [] {
        LobbyMain* main = LobbyMain::Instance();
        return main ? main->Refresh(false) : platform::Task<void>::CompletedTask();
    };
}

}  // namespace

bool BuildLobbyScene() {
    // The tutorial overlay is made once, with the first lobby, and stays for the run.
    if (!TutorialManager::Installed()) TutorialCanvas::InstallFromTemplate(RunningLobby());
    const auto asset = platform::Resources::Shared().Load<platform::ObjectTemplate>(kLobbyTemplate);
    const auto parsed = asset ? platform::UiTemplate::Parse("Lobby", asset->Text()) : nullptr;
    if (!parsed || !parsed->Instantiate<LobbyManager>(nullptr)) {
        platform::Log::Error(std::string("No lobby can be made from \"") + kLobbyTemplate + "\"");
        return false;
    }
    return true;
}

void InstallLobbyShell(platform::SceneManager& scenes) {
    RegisterComponentTypes();
    LoadingPage::InstallAsGamePage();
    IShortcutScreens::Install(std::make_unique<LobbyScreens>());
    InstallLobbyMainHooks();
    InstallLobbyEntryHooks();
    InstallLobbyRewardHooks();
    Gear::InstallGearTooltip();
    EntryPoint::EntryBootstrap::SetTutorialForceDone = [](bool done) { TutorialManager::ForceDone = done; };
    scenes.RegisterScene(SceneManager::kLobbyScene, [](platform::SceneManager&) { BuildLobbyScene(); });
}

}  // namespace QARVO::Lobby
