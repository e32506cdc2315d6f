#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// A character's action slot: the basic attack and the two skills.
QARVO_ENUM(ActionType, int32_t, Attack = 0, Skill_1 = 1, Skill_2 = 2)
