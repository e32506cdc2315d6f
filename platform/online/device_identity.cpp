#include "platform/online/device_identity.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/crypto/crypto_random.h"
#include "platform/settings/game_settings.h"
#include "platform/settings/installed_settings.h"

namespace platform::online {
namespace {

constexpr const char* kHexDigits = "0123456789abcdef";
constexpr size_t kLength = 32;

bool IsIdentifier(const std::string& text) {
    return text.size() == kLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

std::string DeviceUniqueIdentifier() {
    const std::filesystem::path file = InstalledGameSettings().userDataFolder / "device-id";
    std::string kept;
    if (std::ifstream in(file); in) std::getline(in, kept);
    if (IsIdentifier(kept)) return kept;
    const std::string made = CryptoRandom::String(kLength, kHexDigits);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::trunc) << made << '\n';
    return made;
}

}  // namespace platform::online
