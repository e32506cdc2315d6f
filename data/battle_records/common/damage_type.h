#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// What dealt a hit: a normal attack, a skill (action container 1) or an ultimate (container 2).
QARVO_ENUM(DamageType, int32_t, Undefined = -1, NormalAttack = 0, Skill = 1, UltSkill = 2)
