#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// How a skill container picks the action to start.
QARVO_ENUM(ActionGroupConditionType, int32_t, None = 0, Sequential = 1, ChangableByBuff = 2, Chain = 3)
// The status kind of a skill, offered to the triggers that react to status actions.
QARVO_ENUM(ActionStatusType, int32_t, Basic = 0, Buff = 1, Stun = 2, Slow = 4, ArmorCrash = 8, Poison = 16, Ice = 32, Fire = 64)
QARVO_ENUM_FLAGS(ActionStatusType)
// The animation clip an action plays.
QARVO_ENUM(AnimationType, int32_t, Undefined = 0, Skill_01 = 100, Skill_02 = 101, Skill_03 = 102, Skill_04 = 103, Skill_05 = 104)
// The group of actors a multi-area action places its areas at.
QARVO_ENUM(MultiAreaActionType, int32_t, Undefined = 0, AllCharacter = 1, AllNormalMonster = 2, BossMonster = 3, AllMonster = 4,
           Traps = 5)
// Whom a buff action gives its buffs to.
QARVO_ENUM(BuffActionAttribute, int32_t, Undefined = 0, AllCharacter = 1, TargetActor = 2, Self = 3)
