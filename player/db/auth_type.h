#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The kind of sign-in that made an auth record; stored as its number.
QARVO_ENUM(AuthType, uint8_t, RuntixEditor = 0, Android = 1, IOS = 2, Dummy = 99)
