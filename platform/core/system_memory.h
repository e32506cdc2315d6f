#pragma once

#include <cstdint>

namespace platform {

// The device's system memory in megabytes, as the operating system reports it.
int32_t SystemMemoryMegabytes();

}  // namespace platform
