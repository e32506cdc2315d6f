/*
 * Renders a monster's maximum health as display text with grouped digits.
 */
#include "data/battle_records/actors/monster_data.h"

#include "foundation/extensions/number_text.h"

std::string MonsterData::Comma_Hp() const { return Extensions::ToCommaString(MaxHp); }
