/*
 * Checks a reward row's item ids and adds rewards together. A null item entry is skipped by the
 * check, which stops at the first unknown id.
 */
#include "data/static_data/fixed_reward_info.h"

#include "data/static_data/reward_info_helper.h"
#include "data/static_data/store_tables.h"

namespace QARVO::StaticData {

bool FixedRewardInfo::Verify(std::string& log) const {
    log.clear();
    if (!RewardInfo.Items) return true;
    for (const auto& item : *RewardInfo.Items) {
        if (item && !IsItemKey(item->Id)) {
            log += "key is not in ItemKeys. key: " + item->Id;
            return false;
        }
    }
    return true;
}

FixedRewardInfo& FixedRewardInfo::Merge(const FixedRewardInfo* other) {
    if (other == nullptr) return *this;
    // Copied first because `other` may be this very reward, and the loop would then walk the
    // vector it is changing.
    const std::vector<RandomBoxModel> boxes = other->RandomBoxes.value_or(std::vector<RandomBoxModel>{});
    RewardInfo.Merge(other->RewardInfo, true);
    // From here the list exists even if no box is added, which is why IsEmpty also accepts an
    // empty list.
    if (!RandomBoxes) RandomBoxes.emplace();
    for (const RandomBoxModel& box : boxes) RewardInfoHelper::Merge(*RandomBoxes, box.Key, box.Count);
    return *this;
}

bool FixedRewardInfo::IsEmpty() const { return RewardInfo.IsEmpty() && (!RandomBoxes || RandomBoxes->empty()); }

}  // namespace QARVO::StaticData
