#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// Normal: actors walk the path one way and go on at the first tile after the last; Reverse: they turn
// back at either end.
QARVO_ENUM(MapTileMoveType, int32_t, Normal = 0, Reverse = 1)
// The spawn positions of a map, by index.
QARVO_ENUM(SpawnPosType, int32_t, Zero = 0, OneQuarter = 1, TwoQuarter = 2, ThreeQuarter = 3)
// "Noraml" is the name the data carries.
QARVO_ENUM(WaveInfoType, int32_t, Noraml = 0, BossInfinity = 1, Infinity = 2)
// Start: the endless waves run on their own; BossExist: they advance only while a boss lives.
QARVO_ENUM(InfinityStartTrigger, int32_t, Start = 0, BossExist = 1)
QARVO_ENUM(MapDifficulty, int32_t, Normal = 1, Hard = 2)
