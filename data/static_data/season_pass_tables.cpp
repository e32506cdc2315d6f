/*
 * Links season pass rows to their rewards and answers level and point questions about a season.
 * SeasonPassInfo::PostProcess has to run before the level queries, since they read only the map it
 * fills from the reward table. The map holds pointers to that table's rows, so it depends on the
 * table staying in place.
 */
#include "data/static_data/season_pass_tables.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "data/static_data/store_tables.h"

namespace QARVO::StaticData {

bool SeasonPassRewardInfo::Verify(std::string& log) const {
    log.clear();
    for (const std::string* id : {&CommonFixedRewardId, &PremiumFixedRewardId}) {
        if (!VerifyFixedRewardId(*id, "key", log)) return false;
    }
    return true;
}

void SeasonPassRewardInfo::PostProcess() {
    FreeReward = FindFixedReward(CommonFixedRewardId);
    PremiumReward = FindFixedReward(PremiumFixedRewardId);
}

void SeasonPassInfo::PostProcess() {
    // Lets the hook run again: levels left from an earlier run would be taken for duplicates and
    // throw.
    _seasonPassReward.Clear();
    const auto& table = StoreTables().SeasonPassRewardInfo;
    if (!table) return;
    std::vector<const SeasonPassRewardInfo*> rows;
    for (const SeasonPassRewardInfo& row : table->GetList()) {
        if (row.SeasonId() == Id) rows.push_back(&row);
    }
    // The map keeps insertion order, so sorting must come before the adds; rows with equal points
    // stay in table order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* left, const auto* right) { return left->PassPoint < right->PassPoint; });
    for (const SeasonPassRewardInfo* row : rows) {
        if (!_seasonPassReward.Add(row->Level(), row)) {
            throw std::invalid_argument("level " + std::to_string(row->Level()) + " is already in the season " + std::to_string(Id));
        }
    }
}

int32_t SeasonPassInfo::GetMaxLevel() const {
    int32_t highest = 0;
    // Looks at every key because the map is ordered by points, so its last key need not be the
    // highest level.
    for (int32_t level : _seasonPassReward.Keys()) highest = std::max(highest, level);
    return highest;
}

int32_t SeasonPassInfo::GetPassPoint(int32_t level) const {
    const auto* found = _seasonPassReward.Find(level);
    return found == nullptr ? 0 : (*found)->PassPoint;
}

int32_t SeasonPassInfo::GetTargetPassPoint(int32_t level, int32_t totalPassPoint, int32_t& pointInLevel) const {
    // With totals of 100 for level 1 and 250 for level 2, a player at 180 points asking for level
    // 2 gets pointInLevel 80 and a span of 150.
    const int32_t below = level == 1 ? 0 : GetPassPoint(level - 1);
    pointInLevel = totalPassPoint - below;
    return GetPassPoint(level) - below;
}

const SeasonPassInfo* SeasonPassInfo::GetCurrentSeasonPass(const ServerTime& serverTime) {
    const auto& table = StoreTables().SeasonPassInfo;
    if (!table) return nullptr;
    for (const SeasonPassInfo& season : table->GetList()) {
        if (season.InPeriod(serverTime.Utc)) return &season;
    }
    return nullptr;
}

}  // namespace QARVO::StaticData
