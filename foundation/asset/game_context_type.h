#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The scene contexts the game switches between.
QARVO_ENUM(GameContextType, int32_t, Undefined = 0, Lobby = 1, GamePlay = 2)
