/*
 * Locks first and checks second, so no game that takes the same lock can change the files in
 * between; a throw from the check releases the lock through the unique_ptr.
 */
#include "platform/profile/profile_folder.h"

#include "platform/profile/profile_files_check.h"
#include "platform/profile/profile_folder_error.h"

namespace platform {

std::unique_ptr<ProfileFolderLock> OpenProfileFolder(const GameSettings& settings) {
    std::unique_ptr<ProfileFolderLock> lock = ProfileFolderLock::Take(settings.userDataFolder);
    if (auto disagreement = ProfileFilesDisagreement(settings)) throw ProfileFolderError(*disagreement);
    return lock;
}

}  // namespace platform
