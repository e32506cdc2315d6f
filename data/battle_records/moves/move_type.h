#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The runtime move a move record asks for; NullMove is never answered by a record.
QARVO_ENUM(MoveType, int32_t, Undefined = 0, None = 1, NullMove = 2, LinearMove = 3, PointLinearMove = 4, PathMove = 5,
           TargetFollowMove = 6)
