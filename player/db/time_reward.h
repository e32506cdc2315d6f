#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "platform/datetime/date_time.h"
#include "player/db/i_db_model.h"

namespace QARVO::Model::DB {

// The time one timed-reward rule keeps: the last claim or reset, or an end time. The key is a
// TimeRewardType member name, or "Coupon_" and the code of a coupon the player used.
class TimeReward : public IDBModel {
public:
    static constexpr std::string_view ModelName = "TimeReward";

    std::string RewardType;
    // UTC.
    platform::DateTime RewardTime = platform::DateTime::MinValue;

    TimeReward() = default;
    TimeReward(std::string rewardType, platform::DateTime rewardTime) : RewardType(std::move(rewardType)), RewardTime(rewardTime) {}

    std::string GetMainKey() const override { return RewardType; }
    std::string MainKeyName() const override { return "RewardType"; }
    std::string GetToString() const override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("RewardType", &TimeReward::RewardType), Member("RewardTime", &TimeReward::RewardTime)};
    }
};

}  // namespace QARVO::Model::DB
