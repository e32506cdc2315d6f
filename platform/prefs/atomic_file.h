#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Makes `folder` and its parents, readable by the owner only (0700), unless it is there already.
// Throws std::system_error when it cannot be made.
void MakeOwnerOnlyFolder(const std::filesystem::path& folder);

// Replaces `file` with `contents` so that a crash leaves either the old file or the new one, never a
// part: the text goes to a temporary file beside it, which is flushed to the disk and renamed over the
// file. The file and any folder made for it are readable by the owner only (0600 and 0700).
// Throws std::system_error when any step fails; the old file is then untouched.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// Makes `file` with `contents` unless a file is already there, as a whole (the same temporary file,
// flushed, then linked into place) and with the same permissions. False when a file was there first,
// which is then left as it is: of two processes making the file at once, both end with one file.
// Throws std::system_error when any step fails.
bool CreateFileAtomicallyIfMissing(const std::filesystem::path& file, std::string_view contents);

}  // namespace platform
