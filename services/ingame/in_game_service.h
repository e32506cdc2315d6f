#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "data/static_data/map_group_type.h"
#include "platform/async/task_handle.h"
#include "player/db/log_and_progress.h"
#include "player/db/ranking_type.h"
#include "services/base_service.h"
#include "services/daily/time_reward_service.h"

class ServerTime;

namespace QARVO::EventDisp {
class GameResultParam;
}

namespace QARVO::StaticData {
class MapDetailInfo;
}

namespace QARVO::Server {
class TabulonBatch;
}

namespace QARVO::Server::Service {

class RankingService;

// Turns the end of a battle into player state, and plays a stage without a battle (a sweep): spends
// the entry, stores the clear and its stars, grants the clear, star and drop rewards, counts clears,
// kills and challenge scores, and stores the fever gauge. Every operation changes the player cache at
// once, commits one batch and then tells the screens. Main thread only.
class InGameService : public BaseService {
public:
    // Refreshes the player's entry of a weekly ranking; the service does not wait for it.
    using RankingRefresh = std::function<void(RankingType)>;

    // Refreshes the rankings through `ranking`, which must outlive the service, as must `clock`.
    InGameService(const ServerTime& clock, RankingService& ranking);
    // Hands the ranking refreshes to `refreshRanking` instead, for tools and tests.
    InGameService(const ServerTime& clock, RankingRefresh refreshRanking)
        : clock_(clock), timeRewards_(clock), refreshRanking_(std::move(refreshRanking)) {}

    // Ends with GameResult, sent with the filled-in result, also for a battle that could not be
    // applied (then as a loss with an empty reward and nothing written).
    platform::Task<void> ApplyGameResult(std::shared_ptr<EventDisp::GameResultParam> param);
    // Both end with OnSweepComplete; a sweep without its entry ticket or stamina changes nothing.
    platform::Task<void> SweepGame(const StaticData::MapDetailInfo* mapDetailInfo);
    platform::Task<void> SweepChallengeGame(const StaticData::MapDetailInfo* mapDetailInfo);
    platform::Task<void> SaveFeverGauge(float feverGauge);

    // True when no ticket is needed or one was spent and queued.
    bool UseMaterialTicket(const StaticData::MapDetailInfo& mapDetailInfo, TabulonBatch& batch,
                           InternalService::LogAndProgress& logAndProgress);
    // True when the group costs stamina and it was spent and queued; false when it costs none or the
    // balance is short (then nothing is spent).
    bool UseStamina(::MapGroupType groupType, TabulonBatch& batch, InternalService::LogAndProgress& logAndProgress);
    void MapClear(EventDisp::GameResultParam& param, TabulonBatch& batch, InternalService::LogAndProgress& logAndProgress);
    void RewardMapClear(EventDisp::GameResultParam& param, TabulonBatch& batch, InternalService::LogAndProgress& logAndProgress,
                        bool useStamina);
    // True when a ranking refresh is due.
    bool SaveChallengeScore(EventDisp::GameResultParam& param, InternalService::LogAndProgress& logAndProgress);
    // The best score after this call.
    uint64_t SaveBestScore(uint64_t score, RankingType rankingType, InternalService::LogAndProgress& logAndProgress, bool isSweep);
    void SaveTotalScore(EventDisp::GameResultParam& param, uint64_t score, RankingType rankingType,
                        InternalService::LogAndProgress& logAndProgress);
    void Check3StarChapter(const StaticData::MapDetailInfo& mapDetailInfo);

    // Whether a battle result is waiting for its commit.
    bool ShowLockPanel() const { return *_showLockPanel; }

private:
    // The first-clear analytics event is logged for stage numbers 1 to 10, multiples of 5 up to 50
    // and multiples of 20 above.
    static bool IsFirstClearMilestone(int32_t number);
    void LogPlay(::MapGroupType groupType) const;
    void AddMapClearCounters(::MapGroupType groupType, InternalService::LogAndProgress& logAndProgress) const;
    void SendFail(const std::shared_ptr<EventDisp::GameResultParam>& param) const;

    const ServerTime& clock_;
    TimeRewardService timeRewards_;
    RankingRefresh refreshRanking_;
    // Shared with the delayed overlay call, which may outlive a wait.
    std::shared_ptr<bool> _showLockPanel = std::make_shared<bool>(false);
};

}  // namespace QARVO::Server::Service
