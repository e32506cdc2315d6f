#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The two kinds of actor: the player's characters and the monsters (bosses included).
QARVO_ENUM(ActorType, int32_t, Undefined = 0, Character = 1, Monster = 2)
// The sides of a battle: Gorix is the player's. MonsterGorix is declared only.
QARVO_ENUM(TeamType, int32_t, _Undefined = 0, Gorix = 1, Monster = 2, MonsterGorix = 3)
