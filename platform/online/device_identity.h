#pragma once

#include <filesystem>
#include <string>

namespace platform::online {

// The device's own unique identifier: 32 lower-case hexadecimal digits drawn once from the
// cryptographic source and kept in the user's data folder ("device-id", readable by the owner only,
// made as a whole), so it stays the same for every run on this machine. The player's account hangs
// on it, so a kept file that holds anything else is never thrown away: it is kept aside as
// "device-id.damaged" (with an error logged) before a new identifier is made. Start-up refuses such
// a folder before it gets here (OpenProfileFolder). Main thread only.
std::string DeviceUniqueIdentifier();

// "device-id" in `userDataFolder`.
std::filesystem::path DeviceIdentityFile(const std::filesystem::path& userDataFolder);

// Whether `text` (the file's first line) is an identifier that DeviceUniqueIdentifier made.
bool IsDeviceIdentifier(const std::string& text);

}  // namespace platform::online
