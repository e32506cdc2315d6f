/*
 * Compares three files of a profile, the device identity, the preferences and the embedded store,
 * and describes in one line how they contradict each other. It first gathers what each file shows,
 * then lists the faults, and only when there are some adds the files that speak for an existing
 * profile. No fault gives nullopt. The files are only read here, so the check leaves the profile
 * as it found it.
 */
#include "platform/profile/profile_files_check.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/online/device_identity.h"

namespace platform {
namespace {

// The preference under which the signed-in account's number is kept.
constexpr const char* kAccountPreference = "User:OidAccount";

// Kept means the file's first line is a valid identifier. Damaged means the file exists without
// one, which includes an empty file and one that cannot be opened, as the line then stays empty.
enum class DeviceIdentity { Missing, Kept, Damaged };

bool Exists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

DeviceIdentity DeviceIdentityIn(const std::filesystem::path& folder) {
    const std::filesystem::path file = online::DeviceIdentityFile(folder);
    if (!Exists(file)) return DeviceIdentity::Missing;
    std::string line;
    if (std::ifstream in(file); in) std::getline(in, line);
    return online::IsDeviceIdentifier(line) ? DeviceIdentity::Kept : DeviceIdentity::Damaged;
}

// A preferences file that cannot be read names nothing: the preference store keeps it aside.
bool PreferencesNameAnAccount(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object, so the
    // answer is false.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    return document.is_object() && document.contains(kAccountPreference);
}

std::optional<uintmax_t> SizeOf(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    return size;
}

std::string Joined(const std::vector<std::string>& parts, const std::string& last) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        // Only the gap before the final part gets `last`: a, b and c joined with " and " give "a,
        // b and c".
        if (i > 0) text += i + 1 == parts.size() ? last : ", ";
        text += parts[i];
    }
    return text;
}

}  // namespace

std::optional<std::string> ProfileFilesDisagreement(const GameSettings& settings) {
    const std::string preferences = settings.PreferencesFile().filename().string();
    const std::string store = settings.EmbeddedStoreFile().filename().string();
    const DeviceIdentity device = DeviceIdentityIn(settings.userDataFolder);
    const bool accountNamed = PreferencesNameAnAccount(settings.PreferencesFile());
    // A store on a server has no local file to measure, so it counts as neither empty nor holding
    // data.
    const std::optional<uintmax_t> storeSize =
        IsServerStoreUri(settings.docdbConnection) ? std::nullopt : SizeOf(settings.EmbeddedStoreFile());
    // An optional without a value is unequal to 0 and less than any number, so a missing store
    // file makes both flags false.
    const bool storeEmpty = storeSize == 0u;
    const bool storeHoldsData = storeSize > 0u;

    std::vector<std::string> faults;
    if (device == DeviceIdentity::Damaged) faults.push_back("device-id holds no device identity");
    // A missing identity is a fault only beside a named account; without one, the folder may
    // simply be a new profile.
    if (device == DeviceIdentity::Missing && accountNamed) faults.push_back("device-id is missing");
    // An empty store counts only when another file shows earlier use, and a damaged identity is
    // such a sign too.
    if (storeEmpty && (device != DeviceIdentity::Missing || accountNamed)) faults.push_back(store + " is empty (0 bytes)");
    if (faults.empty()) return std::nullopt;

    std::vector<std::string> witnesses;
    if (accountNamed) witnesses.push_back(preferences + " names an account");
    if (device == DeviceIdentity::Kept) witnesses.push_back("device-id names this device");
    if (storeHoldsData) witnesses.push_back(store + " holds a store");
    // With an account named, no identity file and a filled store, the middle reads "device-id is
    // missing, while prefs.json names an account and", followed by the store's part.
    std::string line = "the files of the profile folder \"" + settings.userDataFolder.string() + "\" disagree: " + Joined(faults, " and ");
    if (!witnesses.empty()) line += ", while " + Joined(witnesses, " and ");
    return line + "; nothing was changed: repair them, or move the folder aside to start a new profile";
}

}  // namespace platform
