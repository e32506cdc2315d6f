#pragma once

namespace QARVO::Lobby::CharacterPanel {

// Registers the character screens' components under their template names.
void RegisterCharacterComponentTypes();

}  // namespace QARVO::Lobby::CharacterPanel
