#pragma once

#include <functional>

#include "foundation/event_disp/params/character_params.h"
#include "foundation/hooks/empty_slot.h"

namespace QARVO::Lobby::CharacterPanel {

// What the character screens tell the lobby main screen, which lives above them: a party change (the
// lobby does not hear that event itself; the screens that changed the party forward it), and whether
// closing a result popup started another automatic unlock or rank-up. The lobby installs both when
// it starts; until then they do nothing. Main thread only.
struct LobbyMainHooks {
    std::function<void(const QARVO::EventDisp::OnEquipCharacterParam&)> OnEquipCharacter;
    std::function<void(bool started)> SetCharacterEnahncePopupOpen;

    static LobbyMainHooks& Installed() {
        static LobbyMainHooks installed;
        return installed;
    }
};

}  // namespace QARVO::Lobby::CharacterPanel
