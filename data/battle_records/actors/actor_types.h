#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// How an actor's contact attack meets other actors: Pierce hits any actor it overlaps; Normal only its
// current target (any while it has none).
QARVO_ENUM(ActorMoveType, int32_t, Normal = 0, Pierce = 1)
// How a character's contact attack is paced.
QARVO_ENUM(CharacterTriggerRuleType, int32_t, Normal = 1, CoolTime = 2)
QARVO_ENUM(MonsterType, int32_t, Basic = 0, Named = 1, Option = 2, Boss = 3, Raid = 4, Special = 101)
// The kind of ability a rank step unlocks.
QARVO_ENUM(SkillType, int32_t, Passive = 0, Skill = 1, UltSkill = 2)
