/*
 * Tells whether a level's reward was claimed by searching the track its grade selects; the log
 * line shows how many claims each track holds, not which.
 */
#include "player/db/growth_found.h"

#include <algorithm>

namespace QARVO::Model::DB {

bool GrowthFound::IsReceived(Grade grade, int32_t level) const {
    // Bound by reference, so choosing a track copies no list.
    const auto& track = grade == Grade::Unique ? RewardedUnique : grade == Grade::Epic ? RewardedEpic : RewardedCommon;
    return std::find(track.begin(), track.end(), level) != track.end();
}

std::string GrowthFound::GetToString() const {
    return "GrowthFound => Page : " + std::to_string(Page) + ", RewardedCommon : " + std::to_string(RewardedCommon.size()) +
           ", RewardedEpic : " + std::to_string(RewardedEpic.size()) + ", RewardedUnique : " + std::to_string(RewardedUnique.size());
}

}  // namespace QARVO::Model::DB
