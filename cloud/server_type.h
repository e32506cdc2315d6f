#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The back-end environments. A member's name is the environment's document id in the store.
QARVO_ENUM(ServerType, int32_t, Dev = 0, Alpha = 1, Live = 2, Review = 3)
