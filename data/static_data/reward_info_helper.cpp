/*
 * Merges draws into a box list by id: a linear search finds the first match to raise, and a new id
 * goes to the end, so the order of the boxes is kept.
 */
#include "data/static_data/reward_info_helper.h"

#include <algorithm>

#include "foundation/math/wrapping_sum.h"

void RewardInfoHelper::Merge(std::vector<QARVO::StaticData::RandomBoxModel>& boxes, const std::string& id, int32_t count) {
    const auto found = std::find_if(boxes.begin(), boxes.end(), [&id](const auto& box) { return box.Key == id; });
    if (found != boxes.end()) {
        found->Count = WrappingSum(found->Count, count);
        return;
    }
    boxes.push_back({id, 0, count});
}
