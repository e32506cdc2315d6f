/*
 * Turns the points of a pass into a level by walking the season's reward rows, and checks claims
 * against the list of the chosen track.
 */
#include "player/db/season_pass.h"

#include <algorithm>

#include "data/static_data/store_tables.h"

namespace QARVO::Model::DB {

const StaticData::SeasonPassInfo* SeasonPass::Info() const {
    return info_.Get([this] { return StaticData::FindRow(StaticData::StoreTables().SeasonPassInfo, Id); });
}

int32_t SeasonPass::GetLevel() const {
    const auto* info = Info();
    if (info == nullptr) return 0;
    int32_t level = 0;
    for (const auto& [rowLevel, row] : info->SeasonPassReward()) {
        // There is no early exit and the last match wins, so the result relies on the rows coming
        // in rising level order. If levels 1, 2 and 3 need 0, 100 and 250 points, 120 points give
        // level 2.
        if (row != nullptr && row->PassPoint <= PassPoint) level = rowLevel;
    }
    return level;
}

int32_t SeasonPass::GetNextLevel() const {
    const auto* info = Info();
    // Starts at 1 because std::clamp needs its upper bound to be no lower than its lower one, even
    // when the season has no rows.
    int32_t highest = 1;
    if (info != nullptr) {
        for (const auto& [rowLevel, row] : info->SeasonPassReward()) highest = std::max(highest, rowLevel);
    }
    // With a highest level of 30, level 30 gives 30 again, not 31.
    return std::clamp(GetLevel() + 1, 1, highest);
}

bool SeasonPass::IsReceived(bool isPremium, int32_t level) const {
    const auto& claimed = isPremium ? RewardedPremium : RewardedCommon;
    return std::find(claimed.begin(), claimed.end(), level) != claimed.end();
}

std::string SeasonPass::GetToString() const {
    return "SeasonPass => Id : " + std::to_string(Id) + ", PassPoint : " + std::to_string(PassPoint);
}

}  // namespace QARVO::Model::DB
