#pragma once

#include <cstdint>

#include "platform/settings/game_settings.h"

namespace platform {

// Makes `settings` the program's settings. The shared stores made from earlier settings (assets,
// resources, preferences) are made again on their next use, and the template and atlas caches forget
// what they read; what was handed out before stays valid for the rest of the program.
void InstallGameSettings(GameSettings settings);

// The installed settings. Throws std::logic_error when none were installed: every program installs its
// own at start-up.
GameSettings InstalledGameSettings();

// Counts the installs, so a cache can tell that the settings it was made from were replaced.
uint64_t InstalledSettingsGeneration();

}  // namespace platform
