/*
 * Connects the reward popups to the lobby by filling the shared RewardNeighbours hooks. Each hook
 * finds the player, main screen or icon view at the time of the call, so InstallLobbyShell can
 * install them before a lobby is built and they keep working when one lobby replaces another.
 */
#include "assembly/lobby/lobby_reward_hooks.h"

#include <string>

#include "app/services/player_services.h"
#include "app/services/service_manager.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/screens/main/lobby_manager.h"
#include "lobby/shell/red_dot/red_dot_helpers.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "lobby/shell/top/account_element.h"
#include "lobby/shell/top/ui_move_icons.h"
#include "ui/rewards/reward_neighbours.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby {
namespace {

// Null when there is no lobby manager or it has no icon view, so callers test once.
MainView::Top::UIMoveIcons* MoveIcons() {
    const LobbyManager* lobby = LobbyManager::Instance();
    return lobby ? lobby->MoveIcons() : nullptr;
}

}  // namespace

void InstallLobbyRewardHooks() {
    auto& hooks = QARVO::Common::UI::RewardNeighbours::Installed();
    hooks.AutoRankUp = [] {
        PlayerServices* player = ServiceManager::Instance().Player.get();
        // Answers false when no player is loaded; the rank-up runs only when there is one.
        return player && player->Characters.AutoRankUp();
    };
    hooks.SetCharacterEnahncePopupOpen = [](bool open) {
        // The hook of the same name in LobbyMainHooks writes this same flag, so the last caller
        // wins.
        if (LobbyMain* main = LobbyMain::Instance()) main->CharacterEnahncePopupOpen = open;
    };
    hooks.RefreshMissionModels = [] { RedDot::MissionRedDotHelper::RefreshMissionModels(); };
    hooks.RefreshBagIcon = [] { RedDot::RedDotManager::Instance().RefreshModel(RedDot::RedDotType::BagIcon); };
    hooks.RefreshAccountElement = [] {
        LobbyMain* main = LobbyMain::Instance();
        if (MainView::Top::AccountElement* account = main ? main->AccountElement() : nullptr) account->SetData();
    };
    hooks.ShowMaterial = [](const std::string& id, MaterialType type, int32_t count) {
        if (MainView::Top::UIMoveIcons* icons = MoveIcons()) icons->ShowMaterial(::UI::Constant::GetItemIconSprite(id), type, count, {}, {});
    };
    hooks.ShowEquipment = [](const std::string& id, Grade grade, bool isRune, int32_t count) {
        if (MainView::Top::UIMoveIcons* icons = MoveIcons()) {
            // Only the kind of icon depends on isRune; the sprite comes from id and grade either
            // way.
            icons->ShowEquipment(::UI::Constant::GetItemSprite(id, grade), isRune ? MoveIconType::Rune : MoveIconType::Parts, count, {}, {});
        }
    };
}

}  // namespace QARVO::Lobby
