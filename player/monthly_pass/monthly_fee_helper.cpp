/*
 * Works out the monthly pass perks from the pass rows and the player's claim records. The stamina
 * and gold bonuses both go through SumOfPasses, which takes one row for each kind from
 * FirstOfType. The daily reward check turns the pass kind into a record key, finds the last claim
 * and leaves the reset rule to ResetTimeHelper.
 */
#include "player/monthly_pass/monthly_fee_helper.h"

#include "foundation/time/server_time.h"
#include "data/static_data/monthly_fee_info.h"
#include "data/static_data/store_tables.h"
#include "foundation/time/reset_time_helper.h"
#include "platform/core/log.h"
#include "player/helpers/first_row.h"
#include "player/my_info/my_info.h"
#include "platform/format/decimal_number.h"

using QARVO::StaticData::MonthlyFeeInfo;

namespace {

const MonthlyFeeInfo* FirstOfType(MonthlyFeeType type) {
    return FirstRow(QARVO::StaticData::StoreTables().MonthlyFeeInfos, [type](const MonthlyFeeInfo& row) { return row.Type == type; });
}

// The field comes in as a member pointer, so both bonuses share the same choice of rows.
template <class Field>
int32_t SumOfPasses(Field field) {
    int32_t sum = 0;
    for (MonthlyFeeType type : {MonthlyFeeType::Normal, MonthlyFeeType::Premium}) {
        if (const auto* row = FirstOfType(type)) sum += row->*field;
    }
    return sum;
}

}  // namespace

int32_t MonthlyFeeHelper::GetAddMaxStamina() { return SumOfPasses(&MonthlyFeeInfo::AddMaxStamina); }

float MonthlyFeeHelper::GetIncomeGold() {
    // Percents of 20 and 30 sum to 50 and give 1.5; without rows the factor is 1.0, which leaves
    // the gold unchanged.
    return static_cast<float>(SumOfPasses(&MonthlyFeeInfo::IncomeGold)) * 0.01f + 1.0f;
}

TimeRewardType MonthlyFeeHelper::ToEverydayTimeRewardType(MonthlyFeeType type) {
    return type == MonthlyFeeType::Premium ? TimeRewardType::MonthlyFeePremium_Reward : TimeRewardType::MonthlyFeeNormal_Reward;
}

bool MonthlyFeeHelper::CanEverydayReward(const MonthlyFeeInfo& info, const ServerTime& serverTime) {
    const auto record = MyInfo::GetTimeReward(platform::EnumToString(ToEverydayTimeRewardType(info.Type)));
    // With no record the claim time is derived from the same UTC clock that the reset check
    // receives, so both values are comparable.
    const platform::DateTime claimed = record ? record->RewardTime : serverTime.Utc - platform::TimeSpan::FromDays(1);
    return QARVO::Lobby::ResetTimeHelper::CheckDailyReset(serverTime, claimed);
}

const MonthlyFeeInfo* MonthlyFeeHelper::GetInfo(const std::string& productId) {
    const auto key = platform::DecimalNumber::ReadInt32(productId);
    if (!key) {
        platform::Log::Error("Monthly pass product id is not a decimal number: \"" + productId + "\"");
        return nullptr;
    }
    return QARVO::StaticData::FindRow(QARVO::StaticData::StoreTables().MonthlyFeeInfos, *key);
}
