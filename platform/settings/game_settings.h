#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Where the game reads its content and keeps this user's data, and which document store it opens.
// Made once at start-up (ResolveGameSettings) and installed (InstallGameSettings); below the apps,
// code reads the installed value, never the environment.
struct GameSettings {
    std::filesystem::path contentRoot;
    // The one folder of the preferences and the embedded store.
    std::filesystem::path userDataFolder;
    // Empty selects the embedded store; else a postgresql:// (or postgres://) URI. It may hold a
    // password, so it is never logged nor repeated in errors.
    std::string docdbConnection;

    std::filesystem::path PreferencesFile() const { return userDataFolder / "prefs.json"; }
    std::filesystem::path EmbeddedStoreFile() const { return userDataFolder / "qarvo.db"; }
};

// True for the URIs that select the server store.
bool IsServerStoreUri(const std::string& connection);

}  // namespace platform
