#pragma once

namespace QARVO::Lobby::Gear {

// Registers the gear screens' widgets and popups with the UI templates.
void RegisterGearComponentTypes();
// Makes a part, rune or relic in a reward cell open its detail card.
void InstallGearTooltip();

}  // namespace QARVO::Lobby::Gear
