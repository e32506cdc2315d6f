/*
 * Binds each hook of the account sources to a call on the friend, ranking or timed-reward service,
 * made anew whenever the hook is called.
 */
#include "services/account/account_sources.h"

#include "services/daily/time_reward_service.h"
#include "services/social/friend_service.h"
#include "services/social/ranking_service.h"

namespace QARVO::Server::Service {

AccountSources AccountSources::Of(FriendService& friends, const RankingService& ranking, const TimeRewardService& timeRewards) {
    AccountSources sources;
    sources.GetSeasonNumber = [&ranking](platform::DateTime local) { return ranking.Store().GetSeasonNumber(local); };
    sources.GetFriend = [&friends](int64_t oidAccount) { return friends.Store().GetFriend(oidAccount); };
    sources.GetRanking = [&ranking](int32_t season, int64_t oidAccount) { return ranking.Store().GetRanking(season, oidAccount); };
    sources.GetAllTimeReward = [&timeRewards] { return timeRewards.GetAllTimeReward(); };
    // The republish goes through the service itself, while the profile read above goes straight to
    // its Store().
    sources.SetFriend = [&friends] { return friends.SetFriend(); };
    return sources;
}

}  // namespace QARVO::Server::Service
