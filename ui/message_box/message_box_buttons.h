#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

namespace UI {

// The buttons of a message box.
QARVO_ENUM(MessageBoxButtons, int32_t, OK = 0, OKCancel = 1)

// How a message box ended: Valid once it has closed, by any road; IsOk when it closed through OK.
struct MessageBoxResult {
    bool Valid = false;
    bool IsOk = false;
};

}  // namespace UI
