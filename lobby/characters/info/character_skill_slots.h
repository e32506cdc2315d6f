#pragma once

#include <functional>

#include "lobby/characters/info/character_skill_slot.h"

namespace QARVO::Model::DB {
class Character;
}

namespace QARVO::Lobby::CharacterPanel::Info {

// Shows a character's passive, skill and ultimate at its rank in three skill slots (any may be
// missing), each with `onClick` as its tap action: the status icon, the stage stars, and the rank
// event's or the action container's name and description keys. A stage the record's lists do not
// reach shows an empty slot.
void ShowCharacterSkillSlots(CharacterSkillSlot* passive, CharacterSkillSlot* skill, CharacterSkillSlot* ultSkill,
                             const QARVO::Model::DB::Character& character, const std::function<void()>& onClick);

}  // namespace QARVO::Lobby::CharacterPanel::Info
