/*
 * Takes the first variable that is set and not empty, and falls back to a folder under the working
 * directory.
 */
#include "platform/prefs/user_data_folder.h"

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

const char* Setting(const char* name) {
    const char* value = std::getenv(name);
    return (value != nullptr && *value != '\0') ? value : nullptr;
}

}  // namespace

std::filesystem::path UserDataFolder() {
    // This value is the folder itself, so no subfolder is added, unlike the two below.
    if (const char* home = Setting("QARVO_HOME")) return home;
    if (const char* data = Setting("XDG_DATA_HOME")) return std::filesystem::path(data) / "qarvo";
    if (const char* home = Setting("HOME")) return std::filesystem::path(home) / ".local" / "share" / "qarvo";
    return std::filesystem::current_path() / ".qarvo";
}

}  // namespace platform
