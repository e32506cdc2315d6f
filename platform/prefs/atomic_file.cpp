/*
 * Puts whole files in place by writing a flushed temporary file in the target's own folder and
 * then giving it the target's name. Replacing renames over the old file, while creating links the
 * name, which fails if it is taken. The folder is flushed last, since the new name is an entry in
 * it. Failures travel through errno into Fail, so cleanup between a failed call and Fail must not
 * disturb errno.
 */
#include "platform/prefs/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace platform {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

void WriteAll(int descriptor, std::string_view contents, const std::string& name) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0) {
            // A signal interrupted the call before any byte was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            Fail("cannot write " + name);
        }
        // One write may take only part: if 4 of 10 bytes went out, the loop continues with the
        // other 6.
        contents.remove_prefix(static_cast<size_t>(written));
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// A flushed, owner-only temporary file beside `file` that holds `contents`; its path is returned.
std::string WriteTemporaryBeside(const std::filesystem::path& file, const std::filesystem::path& folder, std::string_view contents) {
    // The temporary file shares the target's folder because rename and link cannot cross file
    // systems. mkstemp overwrites the six X's in this string, which then holds the real path.
    std::string temporary = (folder / (file.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) Fail("cannot create a temporary file beside " + file.string());
    try {
        if (::fchmod(descriptor, S_IRUSR | S_IWUSR) != 0) Fail("cannot restrict " + temporary);
        WriteAll(descriptor, contents, temporary);
        if (::fsync(descriptor) != 0) Fail("cannot flush " + temporary);
    } catch (...) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::close(descriptor) != 0) {
        // The unlink may set errno itself, so the reason for the failed close is kept across it.
        const int closeError = errno;
        ::unlink(temporary.c_str());
        errno = closeError;
        Fail("cannot close " + temporary);
    }
    return temporary;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare name such as "prefs.json" has an empty parent path, which cannot be opened as a
    // folder; "." stands for it.
    return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

}  // namespace

void MakeOwnerOnlyFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot create " + folder.string());
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    const std::filesystem::path folder = FolderOf(file);
    MakeOwnerOnlyFolder(folder);
    const std::string temporary = WriteTemporaryBeside(file, folder, contents);
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        errno = renameError;
        Fail("cannot replace " + file.string());
    }
    SyncFolder(folder);
}

bool CreateFileAtomicallyIfMissing(const std::filesystem::path& file, std::string_view contents) {
    const std::filesystem::path folder = FolderOf(file);
    MakeOwnerOnlyFolder(folder);
    const std::string temporary = WriteTemporaryBeside(file, folder, contents);
    // Unlike rename, link never replaces an existing name, so the check and the creation are one
    // step and only one of two racing processes gets true.
    const bool linked = ::link(temporary.c_str(), file.c_str()) == 0;
    const int linkError = errno;
    ::unlink(temporary.c_str());
    if (!linked && linkError != EEXIST) {
        errno = linkError;
        Fail("cannot create " + file.string());
    }
    SyncFolder(folder);
    return linked;
}

}  // namespace platform
