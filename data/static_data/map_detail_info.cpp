/*
 * Looks up a stage's drop row, next stage and rewards in the store by id on each call, so the
 * tables must be loaded first. Verify checks only the reward ids.
 */
#include "data/static_data/map_detail_info.h"

#include <utility>

#include "data/static_data/store_tables.h"

namespace QARVO::StaticData {

const StaticData::MapDropInfo* MapDetailInfo::MapDropInfo() const { return FindRow(StoreTables().MapDropInfo, Key()); }

const MapDetailInfo* MapDetailInfo::NextMap() const {
    if (NextMapId.empty()) return nullptr;
    return FindRow(StoreTables().MapDetailInfo, NextMapId);
}

FixedRewardInfo MapDetailInfo::MapClearFixedRewardInfo() const {
    // The amounts add up in a new object returned by value, not in the store's row.
    FixedRewardInfo reward(Key() + "_ClearReward");
    reward.Merge(FindFixedReward(FixedRewardId));
    reward.Merge(FindFixedReward(FixedReward2Id));
    reward.RewardInfo.MergeMoney(MoneyType::Gold, RewardGold);
    reward.RewardInfo.MergeExp(AccountExp);
    return reward;
}

bool MapDetailInfo::Verify(std::string& log) const {
    log.clear();
    const std::pair<const char*, const std::string*> ids[] = {
        {"FixedRewardId", &FixedRewardId},   {"FixedReward2Id", &FixedReward2Id}, {"StarReward.One", &StarReward.One},
        {"StarReward.Two", &StarReward.Two}, {"StarReward.Three", &StarReward.Three}};
    for (const auto& [member, id] : ids) {
        // The first id that fails ends the check, so later ones go unchecked until it is
        // corrected.
        if (!VerifyFixedRewardId(*id, member, log)) return false;
    }
    return true;
}

}  // namespace QARVO::StaticData
