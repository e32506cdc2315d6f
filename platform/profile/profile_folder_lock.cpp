/*
 * Holds a folder through one open descriptor: Take opens the lock file, locks it with flock and
 * hands the descriptor to the object, whose destructor closes it and so ends the lock.
 */
#include "platform/profile/profile_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/prefs/atomic_file.h"
#include "platform/profile/profile_folder_error.h"

namespace platform {

std::unique_ptr<ProfileFolderLock> ProfileFolderLock::Take(const std::filesystem::path& folder) {
    // Comes before the open, because O_CREAT makes the file but not the folder it lies in.
    MakeOwnerOnlyFolder(folder);
    const std::filesystem::path file = LockFile(folder);
    // Not inherited by programs the game starts, so the lock ends with the game.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    int result = 0;
    do {
        // LOCK_NB makes a held lock fail at once instead of waiting. The lock belongs to this one
        // opening of the file, so a second Take within the same process is refused too.
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Kept before close, which may overwrite errno.
        const int lockError = errno;
        ::close(descriptor);
        if (lockError == EWOULDBLOCK) {
            throw ProfileFolderError("another game is running on the profile folder \"" + folder.string() +
                                     "\"; only one game at a time may use it");
        }
        throw std::system_error(lockError, std::generic_category(), "cannot lock " + file.string());
    }
    return std::unique_ptr<ProfileFolderLock>(new ProfileFolderLock(descriptor));
}

ProfileFolderLock::~ProfileFolderLock() { ::close(descriptor_); }

}  // namespace platform
