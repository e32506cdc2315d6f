#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The kind of a battle data-set record, answered by each record type as a constant.
QARVO_ENUM(CreateDataType, int32_t,
           Character = 0, Monster = 1, MapGroup = 2, Map = 3, Wave = 4, WavePattern = 5, Effect = 6, Buff = 7,
           Generator = 8, Area = 9, Projectile = 10, ActionContainer = 11, Events = 12, Option = 13)
