#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The lobby top bar's items; combined to say which to show or refresh.
QARVO_ENUM(TopInfoType, int32_t, Undefined = 0, Stamina = 2, Gold = 4, Jewel = 8, CharacterPiece = 16,
           CharacterSoul = 32)
QARVO_ENUM_FLAGS(TopInfoType)
