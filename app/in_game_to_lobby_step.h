#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The steps of returning from a battle to the lobby; each value is the percentage the step stands for.
QARVO_ENUM(InGameToLobbyStep, int32_t,
           Undefined = 0, Start = 0, LobbySceneEntered = 30, ServiceReady = 90, ReadyToFinish = 95, Finish = 100)
