#pragma once

#include <cstdint>
#include <vector>

#include "data/battle_records/events/event_action_kinds.h"

class CharacterEntity;

namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}

namespace QARVO::Play::EventAction {

// The characters a character-choosing event action acts on, from the table of all characters (dead ones
// included): every one, every one but the owner, RandomCount distinct ones drawn at random (all when
// RandomCount reaches their number), or the owner itself when it is a character.
std::vector<CharacterEntity*> ChooseCharacters(GSystem::ManagerCacheSystem& cache, CharacterTargetType type, int32_t randomCount,
                                               int32_t ownerSerial);

}  // namespace QARVO::Play::EventAction
