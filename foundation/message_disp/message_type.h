/*
 * Defines the int32_t-backed keys that tell the message bus's messages apart.
 */
#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

namespace QARVO::MessageDisp {

QARVO_ENUM(MessageType, int32_t, EquipCharacter = 0, LevelUpGorix = 1)

}  // namespace QARVO::MessageDisp
