#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The kinds of timed reward and reset whose last time the player's TimeReward records keep, by
// member name.
QARVO_ENUM(TimeRewardType, int32_t,
           Undefined = 0, MapGroup = 1, DailyQuest = 2, WeeklyQuest = 3, DailyQuestEvent = 4, RestoreStamina = 5,
           MonthlyFeeNormal_Reward = 10, MonthlyFeePremium_Reward = 11, MonthlyFeeJewel_VIP_Reward = 12,
           MonthlyFeeJewel_VVIP_Reward = 13, DailyReset = 14, WeeklyReset = 15, Coupon = 16, Patrol = 17,
           Patrol_RapidReward = 18)
