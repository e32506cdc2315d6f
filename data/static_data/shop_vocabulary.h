#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The shop tab of a product and the purchase rules of its group; the exchanges lie from 101 to 110.
QARVO_ENUM(ShopCategoryType, int32_t,
           Box = 0, Free = 1, Money = 2, Exchange = 101, Exchange_CharacterSoul = 102, Exchange_RaidCoin = 103,
           Exchange_End = 110, MonthlyFee = 1001, SeasonPass = 2001, Package = 3000, WeeklyPackage = 3001, MonthlyPackage = 3002, FreePackage = 3003,
           GrowthFound = 4001, Luxury = 5001)

// How a product is paid.
QARVO_ENUM(PaymentType, int32_t, Undefined = 0, Jewel = 2, Gold = 3, Ads = 4, Free = 5, Material = 6)

// After which reset a product's purchase count starts again.
QARVO_ENUM(BuyLimitType, int32_t, Unlimited = 0, Daily = 1, Weekly = 2, Monthly = 3)
