#pragma once

#include <memory>

#include "platform/profile/profile_folder_lock.h"
#include "platform/settings/game_settings.h"

namespace platform {

// Opens the settings' profile folder for a game: takes its lock (ProfileFolderLock), then checks that
// its files agree (ProfileFilesDisagreement). Throws ProfileFolderError, with the line to tell the
// player, when another game holds the folder or its files disagree; nothing in the folder is changed
// then but its lock file. The folder stays held while the result lives.
std::unique_ptr<ProfileFolderLock> OpenProfileFolder(const GameSettings& settings);

}  // namespace platform
