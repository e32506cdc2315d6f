#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The kinds of money. The _Start and _End members only mark the ranges of the free, the paid and the
// special kinds; no balance is held under them. Reward texts of the design tables name a kind by
// member name.
QARVO_ENUM(MoneyType, int32_t,
           Undefined = 0, FreeMoney_Start = 100, Jewel = 101, Gold = 102, Stamina = 103, FreeMoney_End = 199,
           PaidMoney_Start = 200, Jewel_Paid = 201, PaidMoney_End = 299,
           SpecialMoney_Start = 300, SeasonPoint = 301, CharacterPiece = 302, SpecialMoney_End = 9999)
