#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The analytics event kinds; a member's name is the event name or its prefix.
QARVO_ENUM(AnalyticEventNameType, int32_t, _Undefined = 0, InGamePlay = 1, InGame_Clear = 2, LogIn = 3, NewAccount = 4,
           Purchase = 6, Char_LvUp = 7, Char_RkUp = 8, Equipment_LevelUp = 9, Equipment_RankUp = 10, Rune_LevelUp = 11,
           Rune_RankUp = 12)
