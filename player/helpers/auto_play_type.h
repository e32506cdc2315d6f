#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// How the game goes on after a battle: back to the lobby, on to the next stage or the same one
// again, once or by itself.
QARVO_ENUM(AutoPlayType, int32_t, None = 0, Next = 1, AutoNext = 2, Replay = 3, Fail = 4, AutoReplay = 5)
