#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

namespace QARVO::Lobby::Shop {

// Why a product cell refuses a purchase. RemainTime is never produced; a click treats it as BuyLimit.
QARVO_ENUM(ShopBuyCancelReason, int32_t, UnDefined = 0, NotEnoughGold = 1, NotEnoughJewel = 2, NotEnoughMaterial = 3, RemainTime = 4,
           BuyLimit = 5)

}  // namespace QARVO::Lobby::Shop
