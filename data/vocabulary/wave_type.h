#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The kind of a monster wave; a boss wave is announced with a warning before it starts.
QARVO_ENUM(WaveType, int32_t, Undefined = 0, Normal = 1, Named = 2, Boss = 3, Gold = 101, Jewel = 102)
