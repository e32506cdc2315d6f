#include "data/static_data/mission_info.h"

#include "data/static_data/store_tables.h"

bool MissionInfo::Verify(std::string& log) const {
    log.clear();
    if (FixedRewardId.empty() || QARVO::StaticData::FindFixedReward(FixedRewardId) != nullptr) return true;
    log += "key is not in FixedRewardInfo. FixedRewardId: " + FixedRewardId;
    return false;
}

void MissionInfo::PostProcess() {
    if (!FixedRewardId.empty()) FixedRewardInfo = QARVO::StaticData::FindFixedReward(FixedRewardId);
}
