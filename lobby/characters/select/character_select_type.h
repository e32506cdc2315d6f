#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

namespace QARVO::Lobby::CharacterPanel::Select {

// What the lower half of a character list entry shows: battle power and the new mark, or the
// character's worn gear of one kind.
QARVO_ENUM(CharacterSelectType, int32_t, CharacterInfo = 0, Parts = 1, Rune = 2, Relic = 3)

}  // namespace QARVO::Lobby::CharacterPanel::Select
