/*
 * Passes one party change on in a fixed order: a toast, a fresh battle power measurement, then the
 * lobby's hook with the unchanged parameter.
 */
#include "lobby/characters/party_change_notice.h"

#include <array>

#include "foundation/locale/locale_arg.h"
#include "lobby/characters/lobby_main_hooks.h"
#include "lobby/shell/common/character_stat_manager.h"
#include "ui/lobby_common/system_message_panel.h"

namespace QARVO::Lobby::CharacterPanel {

void AnnouncePartyChange(const QARVO::EventDisp::OnEquipCharacterParam& param) {
    // Without a message panel only the toast is skipped; the battle power and the lobby are still
    // updated.
    if (auto* panel = Common::SystemMessagePanel::Instance()) {
        if (param.IsEquip) {
            // Only the equip message takes the slot number as an argument.
            const std::array<LocaleArg, 1> slot{LocaleArg(static_cast<int32_t>(param.SelectedSlot))};
            panel->PushMessage("Lobby_Character_Msg_Equip", false, slot);
        } else {
            panel->PushMessage("Lobby_Character_Msg_UnEquip", false, {});
        }
    }
    Common::CharacterStatManager::Instance().UpdateBattlePower("", true);
    QARVO::Hooks::CallHook("LobbyMainHooks::OnEquipCharacter", LobbyMainHooks::Installed().OnEquipCharacter, param);
}

}  // namespace QARVO::Lobby::CharacterPanel
