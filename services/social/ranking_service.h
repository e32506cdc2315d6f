#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/async/task_handle.h"
#include "player/db/mail.h"
#include "player/db/ranking.h"
#include "player/db/ranking_type.h"
#include "services/base_service.h"
#include "services/social/tabulon_ranking.h"

class ServerTime;

namespace QARVO::Server::Service {

// The player's weekly ranking entry and the leaderboards: submitting the entry when it changed,
// loading the current and last season's lists, the ten-minute refresh limit per leaderboard and
// the once-per-season reward mails for last season's top ten.
class RankingService : public BaseService {
public:
    static constexpr size_t kCurrentListLength = 10;
    static constexpr size_t kLastListLength = 3;
    static constexpr size_t kRewardedPlaces = 10;
    static constexpr int kRefreshMinutes = 10;

    RankingService(const ServerTime& clock, TabulonRanking store) : clock_(clock), store_(std::move(store)) {}

    // Rewrites the entry when its scores or battle power changed and reloads that leaderboard.
    platform::Task<void> SetRanking(RankingType rankingType);
    platform::Task<void> GetRankingModels(RankingType rankingType);
    platform::Task<void> GetLastRankingModels(RankingType rankingType);
    // False inside the leaderboard's refresh window; otherwise submits the entry and opens a new window.
    platform::Task<bool> RefreshRanking(RankingType rankingType);
    // Mails last season's rewards once per season. A second call while one runs does nothing; the
    // mails and the flagged entry commit together, so a failure leaves neither and a later call retries.
    platform::Task<void> RewardLastSeason();

    // The entry the player cache makes now, carrying the cached entry's reward flag.
    static std::shared_ptr<Model::DB::Ranking> BuildEntry();
    // The reward mail of a place in a leaderboard of `season`, made at `madeAt` (UTC).
    static std::shared_ptr<Model::DB::Mail> RewardMail(RankingType rankingType, size_t place, int32_t season, platform::DateTime madeAt);

    const TabulonRanking& Store() const { return store_; }

private:
    const ServerTime& clock_;
    TabulonRanking store_;
    bool rewarding_ = false;
};

}  // namespace QARVO::Server::Service
