#pragma once

namespace QARVO::Lobby::Modes {

// Registers the mode select and challenge screens' components by their template names.
void RegisterModesComponentTypes();

}  // namespace QARVO::Lobby::Modes
