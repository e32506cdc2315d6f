#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The steps of going from the lobby into a battle; each value is the percentage the step stands for.
QARVO_ENUM(LobbyToInGameStep, int32_t,
           Undefined = 0, Start = 0, InGameSceneEntered = 25, LoadMap = 30, LoadMonster = 35, LoadCharacter = 40,
           LoadTrigger = 45, LoadEffect = 90, ReadyToFinish = 95, Finish = 100)
