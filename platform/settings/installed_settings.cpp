/*
 * Holds the program's one settings value behind a mutex and counts installs in an atomic, so a
 * cache can check for a change without taking the lock.
 */
#include "platform/settings/installed_settings.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace platform {
namespace {

struct Installed {
    std::mutex mutex;
    std::optional<GameSettings> settings;
    std::atomic<uint64_t> generation{0};
};

Installed& State() {
    static Installed installed;
    return installed;
}

}  // namespace

void InstallGameSettings(GameSettings settings) {
    std::lock_guard lock(State().mutex);
    State().settings = std::move(settings);
    ++State().generation;
}

GameSettings InstalledGameSettings() {
    std::lock_guard lock(State().mutex);
    if (!State().settings) throw std::logic_error("no game settings were installed");
    // Returns a copy made under the lock, so a later install cannot change it.
    return *State().settings;
}

uint64_t InstalledSettingsGeneration() { return State().generation.load(); }

}  // namespace platform
