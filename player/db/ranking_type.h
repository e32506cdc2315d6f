#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The weekly ranking lists; a member's name is also the ranking record's field that the list ranks by.
QARVO_ENUM(RankingType, int32_t, ChallengeRaidScore = 0, ChallengeInfinityScore = 1, BattlePower = 2)
