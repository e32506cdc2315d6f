#pragma once

namespace QARVO::Lobby {

// Makes the lobby's UI components known to the template loader, after the app shell's own; safe to
// call more than once.
void RegisterComponentTypes();

}  // namespace QARVO::Lobby
