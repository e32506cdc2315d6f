#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

namespace platform {

// The shape of a tween's progress over its duration. Templates and design data name eases by member.
QARVO_ENUM(Ease, int32_t, Linear, InQuad, OutQuad, OutBack, OutCirc, InBack)

// The eased progress for a linear progress `t` (clamped to 0..1). Every ease starts at 0 and ends at 1;
// OutBack overshoots past 1 on the way (by about a tenth) before settling; InBack first pulls back below 0
// by as much, then speeds to the end; OutCirc follows a quarter
// circle, steep at the start and flat at the end.
float EaseValue(Ease ease, float t);

}  // namespace platform
