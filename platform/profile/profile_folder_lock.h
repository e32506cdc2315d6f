#pragma once

#include <filesystem>
#include <memory>

namespace platform {

// A profile folder held by this process alone: an exclusive lock on the folder's "game.lock" file,
// which the system lets go when the process ends, however it ends, so a crash leaves no stale lock.
// The lock file itself stays (removing it would race with a game taking it).
class ProfileFolderLock {
public:
    // Takes the lock of `folder`, making the folder (owner only) when missing. Throws
    // ProfileFolderError when another process holds it, std::system_error when the lock file cannot
    // be opened.
    static std::unique_ptr<ProfileFolderLock> Take(const std::filesystem::path& folder);

    ~ProfileFolderLock();
    ProfileFolderLock(const ProfileFolderLock&) = delete;
    ProfileFolderLock& operator=(const ProfileFolderLock&) = delete;

    static std::filesystem::path LockFile(const std::filesystem::path& folder) { return folder / "game.lock"; }

private:
    explicit ProfileFolderLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

}  // namespace platform
