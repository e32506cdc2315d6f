#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// Why a battle actor died.
QARVO_ENUM(FinishReasonType, int32_t, Undefined = 0, Suicide = 1, Attacked = 2, ForceDone = 3)
