#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The rewards that are no item: account experience and the money kinds.
QARVO_ENUM(NonItemType, int32_t, Undefined = 0, AccountExp = 1, Jewel = 2, Gold = 3, Stamina = 4, SeasonPoint = 5,
           CharacterPiece = 6)
