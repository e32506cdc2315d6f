#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/settings/installed_settings.h"

namespace {

// Every target reads the shipped content and keeps what it writes in a folder of its own, removed at exit.
struct FuzzSettings {
    FuzzSettings() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qarvo-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) home = pattern;
        platform::GameSettings settings;
        settings.contentRoot = std::filesystem::path(QARVO_SOURCE_DIR) / "content";
        settings.userDataFolder = home.empty() ? std::filesystem::temp_directory_path() / "qarvo-fuzz" : home;
        platform::InstallGameSettings(std::move(settings));
    }
    ~FuzzSettings() {
        std::error_code ignored;
        if (!home.empty()) std::filesystem::remove_all(home, ignored);
    }
    std::filesystem::path home;
};

const FuzzSettings kSettings;

}  // namespace
