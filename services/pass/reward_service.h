#pragma once

#include "data/vocabulary/grade.h"
#include "platform/async/task_handle.h"
#include "services/base_service.h"

class ServerTime;

namespace QARVO::StaticData {
class GrowthFoundRewardInfo;
class MonthlyFeeInfo;
class SeasonPassRewardInfo;
}  // namespace QARVO::StaticData

namespace QARVO::Server::Service {

// Claims the rewards of the three passes: a season-pass row (free or premium), a growth-fund row
// (common, epic or unique track) and a monthly pass's daily reward. Every track is open to every
// player; a row is claimed once per track for good, a daily reward once per daily reset. A claim is
// refused unless the row is reached (pass points, account level) and not yet taken. Main thread only.
class RewardService : public BaseService {
public:
    explicit RewardService(const ServerTime& clock) : clock_(clock) {}

    platform::Task<void> RewardSeasonPassReward(const StaticData::SeasonPassRewardInfo* seasonPassRewardInfo, bool isPremium);
    // Epic and Unique pick their tracks; any other grade the common track.
    platform::Task<void> RewardGrowthFoundReward(const StaticData::GrowthFoundRewardInfo* rewardInfo, ::Grade grade);
    platform::Task<void> RewardMonthyFeeReward(const StaticData::MonthlyFeeInfo* monthlyFeeInfo);

private:
    const ServerTime& clock_;
};

}  // namespace QARVO::Server::Service
