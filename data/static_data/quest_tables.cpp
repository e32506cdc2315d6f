#include "data/static_data/quest_tables.h"

#include <algorithm>

namespace QARVO::StaticData {

uint64_t CharacterAchievementInfo::TargetCount(uint64_t rewarded) const {
    const uint64_t cap = MAX_COUNT * Count;
    // A rewarded value near the top of the range would wrap when Count is added.
    if (rewarded >= cap) return cap;
    return std::min(rewarded + Count, cap);
}

}  // namespace QARVO::StaticData
