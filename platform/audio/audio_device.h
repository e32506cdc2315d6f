#pragma once

#include <cstdint>

namespace platform {

// The sound output. The game opens it once it has a window; a headless run never does, and then
// every source keeps its timing and plays nothing. Main thread only.
class AudioDevice {
public:
    // False, with the reason logged, when no output can be opened.
    static bool Open();
    static void Close();
    static bool IsOpen();
    // Changes each time a device is opened, so that sounds made for an earlier one are made again.
    static uint64_t Generation();
};

}  // namespace platform
