#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/async/task.h"
#include "platform/datetime/date_time.h"
#include "player/db/friend.h"
#include "player/db/ranking.h"
#include "player/db/time_reward.h"

namespace QARVO::Server::Service {

class FriendService;
class RankingService;
class TimeRewardService;

// What the account service reads from and hands to the services beside it: the ranking season,
// the player's public profile and ranking entry, the timed rewards and the profile republish.
// `Of()` wires them to the real services; tools and tests may set their own, and a hook left empty
// answers none (or does nothing). Main thread only.
struct AccountSources {
    using TimeRewards = std::vector<std::shared_ptr<Model::DB::TimeReward>>;

    // The weekly ranking season at the given local time.
    std::function<platform::Task<int32_t>(platform::DateTime)> GetSeasonNumber;
    // The player's own public profile by account number; null when missing.
    std::function<platform::Task<std::shared_ptr<Model::DB::Friend>>(int64_t)> GetFriend;
    // The player's entry of the season by account number; null when missing.
    std::function<platform::Task<std::shared_ptr<Model::DB::Ranking>>(int32_t, int64_t)> GetRanking;
    // Every timed-reward record; none when there are none.
    std::function<platform::Task<std::optional<TimeRewards>>()> GetAllTimeReward;
    // Republishes the public profile from the cached account.
    std::function<platform::Task<void>()> SetFriend;

    // The services are referenced, not copied: they must outlive what is wired to them.
    static AccountSources Of(FriendService& friends, const RankingService& ranking, const TimeRewardService& timeRewards);
};

}  // namespace QARVO::Server::Service
