#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The tabs of the gear enhancement popups; the tab title is named after the member.
QARVO_ENUM(EnhanceType, int32_t, Undefined = 0, LevelUp = 1, RankUp = 2, Carving = 3, Amplifying = 4)
