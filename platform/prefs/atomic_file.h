#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Replaces `file` with `contents` so that a crash leaves either the old file or the new one, never a
// part: the text goes to a temporary file beside it, which is flushed to the disk and renamed over the
// file. The file and any folder made for it are readable by the owner only (0600 and 0700).
// Throws std::system_error when any step fails; the old file is then untouched.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

}  // namespace platform
