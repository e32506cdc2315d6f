/*
 * Ties a mission to its fixed reward; PostProcess keeps the found pointer, so rewards must load
 * first.
 */
#include "data/static_data/mission_info.h"

#include "data/static_data/store_tables.h"

bool MissionInfo::Verify(std::string& log) const {
    log.clear();
    return QARVO::StaticData::VerifyFixedRewardId(FixedRewardId, "FixedRewardId", log);
}

void MissionInfo::PostProcess() {
    FixedRewardInfo = QARVO::StaticData::FindFixedReward(FixedRewardId);
}
