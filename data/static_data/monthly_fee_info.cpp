/*
 * Links a pass row to the fixed reward its EverydayReward names.
 */
#include "data/static_data/monthly_fee_info.h"

#include "data/static_data/store_tables.h"

namespace QARVO::StaticData {

void MonthlyFeeInfo::PostProcess() { EverydayRewardInfo = FindFixedReward(EverydayReward); }

}  // namespace QARVO::StaticData
