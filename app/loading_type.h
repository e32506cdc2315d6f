#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The kinds of loading-screen transition.
QARVO_ENUM(LoadingType, int32_t, Undefined = 0, EntryToLobby = 1, LobbyToInGame = 2, InGameToLobby = 3)
