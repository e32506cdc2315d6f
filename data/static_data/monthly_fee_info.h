#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "data/json/json_member.h"
#include "data/records/i_key_value_data.h"
#include "data/records/record_hooks.h"
#include "data/static_data/monthly_fee_type.h"
#include "data/static_data/status_delta.h"

namespace QARVO::StaticData {

class FixedRewardInfo;

// A monthly pass tier, in force for every player: extra stamina, a share more gold, stats and a
// battle-power weight for every character, and a reward to claim once a day.
class MonthlyFeeInfo : public IKeyValueData<int32_t>, public IPostProcessable {
public:
    int32_t ProductId = 0;
    MonthlyFeeType Type = MonthlyFeeType::Normal;
    std::string EverydayReward;
    uint8_t AddMaxStamina = 0;
    // Percent added to gold income.
    uint8_t IncomeGold = 0;
    float WeightValue = 0;
    std::vector<StatusDelta> Stats;
    const StaticData::FixedRewardInfo* EverydayRewardInfo = nullptr;

    int32_t Key() const override { return ProductId; }
    void PostProcess() override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("ProductId", &MonthlyFeeInfo::ProductId),         Member("Type", &MonthlyFeeInfo::Type),
                          Member("EverydayReward", &MonthlyFeeInfo::EverydayReward), Member("AddMaxStamina", &MonthlyFeeInfo::AddMaxStamina),
                          Member("IncomeGold", &MonthlyFeeInfo::IncomeGold),       Member("WeightValue", &MonthlyFeeInfo::WeightValue),
                          Member("Stats", &MonthlyFeeInfo::Stats)};
    }
};

}  // namespace QARVO::StaticData
