#pragma once

#include <filesystem>
#include <functional>
#include <utility>

#include "platform/settings/installed_settings.h"

namespace test_support {

// The settings every test program starts with: the shipped content and a user-data folder of the
// program's own, removed when it ends.
platform::GameSettings DefaultTestSettings();

// Installs changed settings for a scope and the ones before it again at its end.
class ScopedSettings {
public:
    explicit ScopedSettings(platform::GameSettings settings) : previous_(platform::InstalledGameSettings()) {
        platform::InstallGameSettings(std::move(settings));
    }
    explicit ScopedSettings(const std::function<void(platform::GameSettings&)>& change)
        : ScopedSettings(Changed(change)) {}
    ~ScopedSettings() { platform::InstallGameSettings(previous_); }
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

    static ScopedSettings WithContent(const std::filesystem::path& root) {
        return ScopedSettings([&root](platform::GameSettings& settings) { settings.contentRoot = root; });
    }

private:
    static platform::GameSettings Changed(const std::function<void(platform::GameSettings&)>& change) {
        platform::GameSettings settings = platform::InstalledGameSettings();
        change(settings);
        return settings;
    }

    platform::GameSettings previous_;
};

// Installs the current settings with another content root, for the rest of the program.
inline void InstallContentRoot(const std::filesystem::path& root) {
    platform::GameSettings settings = platform::InstalledGameSettings();
    settings.contentRoot = root;
    platform::InstallGameSettings(std::move(settings));
}

}  // namespace test_support
