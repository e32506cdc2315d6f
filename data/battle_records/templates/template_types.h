#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// How often an area triggers.
QARVO_ENUM(AreaTriggerRuleType, int32_t, Undefined = 0, Once = 1, OncePerEntity = 2, PerCoolTime = 3)
// Whom an area ignores.
QARVO_ENUM(AreaTriggerIgnoreType, int32_t, Undefined = 0, Owner = 1, Character = 2, Monster = 4, BossMonster = 8,
           TeamCharacter = 16)
QARVO_ENUM_FLAGS(AreaTriggerIgnoreType)
// What an area's trigger does.
QARVO_ENUM(AreaTriggerActionType, int32_t, Undefined = 0, Damage = 1, Heal = 2, GiveBuff = 3, Push = 4, PushGiveBuff = 5)
// What destroys a projectile on contact.
QARVO_ENUM(CollisionAttribute, int32_t, Undefined = 0, Wall = 1, Monster = 2, Character = 4, Field = 8)
QARVO_ENUM_FLAGS(CollisionAttribute)
// Where an action or event action places what it spawns.
QARVO_ENUM(DepartureType, int32_t, Undefined = 0, Owner = 1, TargetActor = 2, PathTile = 3, TargetPoint = 4, RandomPoint = 5)
