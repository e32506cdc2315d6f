#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The stat kinds of characters and monsters. Armor, SuperArmor and SuperArmorCrash hold whole
// numbers; the others are fractional.
QARVO_ENUM(StatusType, int32_t,
           Undefined = 0, Hp = 1, MaxHp = 2, AttackDamage = 3, AttackSpeed = 4, MoveSpeed = 5, CriticalProbability = 6,
           CriticalDamageRate = 7, BossDamageRate = 8, Armor = 9, SuperArmor = 10, CoolDownRate = 11,
           UltCoolDownRate = 12, ArmorCrash = 13, SuperArmorCrash = 14, CriticalRegist = 15, SkillDamage = 16,
           UltSkillDamage = 17)
