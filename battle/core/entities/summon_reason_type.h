#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// Why a monster was summoned; the battle leaves it at Undefined.
QARVO_ENUM(SummonReasonType, int32_t, Undefined = 0, Stage = 1, Wave = 2, EventAction = 3, IAction = 4, EntitySystem = 5, Simulation = 6)
