#pragma once

#include <cstdint>
#include <string>

#include "platform/async/task.h"

namespace UI {

// Plays the interface's sounds by effect id through the effect manager.
class UISoundHelper {
public:
    // The play serial; 0, with nothing played, for an empty id or one without an effect record.
    static platform::Task<int32_t> Play(const std::string& effectId);
    // Stops the effect of the serial; 0 does nothing.
    static void Stop(int32_t serial);
    // The UI sound table's click sound; empty before the table has loaded.
    static std::string ButtonClickId();
    // Plays a sound without waiting for its serial.
    static void PlayAndForget(const std::string& effectId);
};

}  // namespace UI
