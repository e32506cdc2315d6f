#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// Why a service operation stopped, as the services report it among themselves.
QARVO_ENUM(ErrorCode, int32_t, SUCCESS = 0, InvalidVersion = 1, InternalError = 2, WrongRequest = 3, NoData = 4,
           InvalidCondition = 5, Duplicated = 6, NotEnough = 7, NotEnoughMaterial = 8, AlreadyProcessed = 9)
