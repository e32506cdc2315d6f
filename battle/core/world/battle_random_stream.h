#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

namespace QARVO::Play::GSystem {

// The draws that the battle rules leave to a source outside the world's own generator (the engine's,
// a shared one, the clock's). Each takes a stream of its own, derived from the battle seed, so that
// a battle replays from its seed and the world's own sequence stays exactly as the rules give it.
// A new purpose takes the next free number; a number once used is never changed, or older replays
// would draw differently.
QARVO_ENUM(BattleRandomStream, int32_t,
           AICharacterShuffle = 1,
           RandomTile = 2,
           PointMoveEnds = 3,
           DropRoll = 4,
           SubStatDraw = 5,
           EventTriggerInterval = 6,
           EventCharacterPick = 7,
           FeverPrompt = 8,
           MonsterSkillCoolTime = 9,
           GeneratorOffset = 10,
           FeverSkillPick = 11)

// The seed of a stream: splitmix64 of the battle seed (high half) and the stream number (low half),
// folded to the 32 bits a seeded generator takes.
int32_t DeriveStreamSeed(uint32_t battleSeed, BattleRandomStream stream);

}  // namespace QARVO::Play::GSystem
