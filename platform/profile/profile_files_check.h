#pragma once

#include <optional>
#include <string>

#include "platform/settings/game_settings.h"

namespace platform {

// Whether the files of the settings' profile folder agree about its player, read without changing
// any of them. A folder that disagrees would, if used, start a second account or a fresh profile and
// orphan the player's own:
// - a device-id that holds no device identity;
// - no device-id while the preferences name an account;
// - an embedded store file of 0 bytes while the device-id or the preferences name a player.
// Returns one line that names the folder and says which files disagree, or nothing when the folder
// can be used as it is (a fresh folder included).
std::optional<std::string> ProfileFilesDisagreement(const GameSettings& settings);

}  // namespace platform
