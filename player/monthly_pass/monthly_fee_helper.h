#pragma once

#include <cstdint>
#include <string>

#include "data/static_data/monthly_fee_type.h"
#include "player/db/time_reward_type.h"

class ServerTime;

namespace QARVO::StaticData {
class MonthlyFeeInfo;
}

// The monthly pass perks, in force for every player: the normal and premium passes' extra stamina
// and gold income, sweeping, skipped adverts and each pass's daily reward. Reads the pass rows, the
// player's timed-reward records and the server clock; changes nothing.
class MonthlyFeeHelper {
public:
    // The extra maximum stamina of the first Normal and the first Premium row (table order); a kind
    // without a row adds 0.
    static int32_t GetAddMaxStamina();
    // 1 + 0.01 x the summed IncomeGold percents of the same two rows, in single precision.
    static float GetIncomeGold();
    static bool SweepOn() { return true; }
    static bool SkipAds() { return true; }
    static bool DoubleAdsReward() { return true; }

    // Premium passes keep their daily claim under MonthlyFeePremium_Reward, every other kind under
    // MonthlyFeeNormal_Reward.
    static TimeRewardType ToEverydayTimeRewardType(MonthlyFeeType type);
    // Whether a daily reset has passed since the pass's last daily claim; a pass never claimed
    // counts as claimed one day before the clock's time.
    static bool CanEverydayReward(const QARVO::StaticData::MonthlyFeeInfo& info, const ServerTime& serverTime);
    // The pass row keyed by the product id read as a decimal number; none when no row has it, or
    // (logged) when the id is no decimal number.
    static const QARVO::StaticData::MonthlyFeeInfo* GetInfo(const std::string& productId);
};
