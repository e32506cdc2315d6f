#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

namespace QARVO::Lobby::CharacterPanel::Info {

// The views of the character info popup that its tab column switches between.
QARVO_ENUM(GroupViewType, int32_t, Info = 0, Equipment = 1, Collection = 2, Option = 3, Story = 4)

}  // namespace QARVO::Lobby::CharacterPanel::Info
