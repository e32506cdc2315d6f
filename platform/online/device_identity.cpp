/*
 * Returns the identifier kept in the user's data folder, or draws a new one and stores it. A first
 * line that passes the format check is returned unchanged; otherwise an existing file is renamed
 * aside first. The new file is created only if none is there by then, so a process that loses the
 * race reads the winner's identifier back.
 */
#include "platform/online/device_identity.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/core/log.h"
#include "platform/crypto/crypto_random.h"
#include "platform/prefs/atomic_file.h"
#include "platform/settings/game_settings.h"
#include "platform/settings/installed_settings.h"

namespace platform::online {
namespace {

constexpr const char* kHexDigits = "0123456789abcdef";
constexpr size_t kLength = 32;

// Gives an empty string when the file is missing, unreadable or empty; the length check then
// rejects it, so callers need no separate error path.
std::string FirstLineOf(const std::filesystem::path& file) {
    std::string line;
    if (std::ifstream in(file); in) std::getline(in, line);
    return line;
}

void KeepDamagedFileAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".damaged";
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    Log::Error("The device identity in " + file.string() + " is damaged; it was kept as " + aside.string() +
               " and a new identity is made");
}

}  // namespace

// The match is strict: 31 digits fail, and so do 32 with a single upper-case 'A'.
bool IsDeviceIdentifier(const std::string& text) {
    return text.size() == kLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::filesystem::path DeviceIdentityFile(const std::filesystem::path& userDataFolder) { return userDataFolder / "device-id"; }

std::string DeviceUniqueIdentifier() {
    const std::filesystem::path file = DeviceIdentityFile(InstalledGameSettings().userDataFolder);
    const std::string kept = FirstLineOf(file);
    if (IsDeviceIdentifier(kept)) {
        // A file of an earlier version was readable by everyone.
        ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
        return kept;
    }
    // With an error code the check does not throw; a failed check counts as no file.
    std::error_code error;
    if (std::filesystem::exists(file, error)) KeepDamagedFileAside(file);
    const std::string made = CryptoRandom::String(kLength, kHexDigits);
    try {
        // The newline ends the first line; std::getline drops it, so reading back gives exactly 32
        // characters.
        if (CreateFileAtomicallyIfMissing(file, made + "\n")) return made;
        // Another process made it first: its identifier is the one both keep.
        const std::string theirs = FirstLineOf(file);
        if (IsDeviceIdentifier(theirs)) return theirs;
        Log::Error("The device identity in " + file.string() + " is damaged and is left as it is");
    } catch (const std::system_error& failure) {
        Log::Error("The device identity could not be kept in " + file.string() + ": " + failure.what());
    }
    // Reached when nothing valid could be stored or read back: this identifier is not in the file,
    // so a later call can return a different one.
    return made;
}

}  // namespace platform::online
