#pragma once

#include <string>

namespace platform::online {

// The device's own unique identifier: 32 lower-case hexadecimal digits drawn once from the
// cryptographic source and kept in the user's data folder ("device-id"), so it stays the same for
// every run on this machine. A kept file that holds anything else is replaced. Main thread only.
std::string DeviceUniqueIdentifier();

}  // namespace platform::online
