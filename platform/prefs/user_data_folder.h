#pragma once

#include <filesystem>

namespace platform {

// The folder for this user's game data: $QARVO_HOME when set, else $XDG_DATA_HOME/qarvo, else
// ~/.local/share/qarvo. Empty settings count as unset. Read on every call.
std::filesystem::path UserDataFolder();

}  // namespace platform
