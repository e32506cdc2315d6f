/*
 * Checks the three reward ids of a growth fund milestone and resolves them into row pointers.
 */
#include "data/static_data/growth_fund_tables.h"

#include "data/static_data/store_tables.h"

namespace QARVO::StaticData {

bool GrowthFoundRewardInfo::Verify(std::string& log) const {
    log.clear();
    for (const std::string* id : {&CommonRewardId, &EpicRewardId, &UniqueRewardId}) {
        // Stops at the first id that fails, so the ids after it are not checked.
        if (!VerifyFixedRewardId(*id, "key", log)) return false;
    }
    return true;
}

void GrowthFoundRewardInfo::PostProcess() {
    CommonReward = FindFixedReward(CommonRewardId);
    EpicReward = FindFixedReward(EpicRewardId);
    UniqueReward = FindFixedReward(UniqueRewardId);
}

}  // namespace QARVO::StaticData
