#pragma once

#include "foundation/event_disp/params/character_params.h"

namespace QARVO::Lobby::CharacterPanel {

// What every screen that changed the party does once the change arrives: the equip or unequip toast,
// the party's battle power measured again with its rise or fall shown, and the lobby main screen told.
void AnnouncePartyChange(const QARVO::EventDisp::OnEquipCharacterParam& param);

}  // namespace QARVO::Lobby::CharacterPanel
