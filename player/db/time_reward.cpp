/*
 * Builds the text form of a timed reward from its key and time.
 */
#include "player/db/time_reward.h"

namespace QARVO::Model::DB {

std::string TimeReward::GetToString() const {
    return "TimeReward => RewardType : " + RewardType + ", RewardTime : " + RewardTime.ToString();
}

}  // namespace QARVO::Model::DB
