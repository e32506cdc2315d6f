#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// How a battle was asked for; the lobby always asks with Play.
QARVO_ENUM(GameModeType, int32_t, _Undefined = 0, Play = 1, Try = 2, GameManager = 3)
