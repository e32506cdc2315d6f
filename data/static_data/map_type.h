#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The kind of a stage node on the world map: an ordinary stage, a boss stage, or a stage that
// mainly drops souls, parts or runes.
QARVO_ENUM(MapType, int32_t, Undefined = 0, Normal = 1, Boss = 100, Soul = 201, Parts = 202, Rune = 203)
