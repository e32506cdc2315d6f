/*
 * Both claims work out the reward first and return a completed task when it is empty, before a
 * batch is made. Otherwise they hand a new time record and the reward to `Pay`, which puts the
 * record, the grant and the progress into one batch and commits it last. The claims differ in the
 * minutes they pay for and in the record they write.
 */
#include "services/mail/patrol_service.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "cloud/tabulon_manager.h"
#include "data/client_constants.h"
#include "data/static_data/patrol_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/time/server_time.h"
#include "player/db/time_reward.h"
#include "player/my_info/my_info.h"
#include "services/internal/progress_key.h"
#include "services/internal/reward_service.h"
#include "services/neighbours/service_neighbours.h"

namespace QARVO::Server::Service {
namespace {

using Model::DB::TimeReward;

constexpr const char* kRapidRecord = "Patrol_RapidReward";

// Whole minutes from `from` to `to`, fractions dropped, held to the int range.
int32_t WholeMinutes(platform::DateTime from, platform::DateTime to) {
    // Divided in 64 bits and clamped before the narrowing cast, so a very long span gives
    // INT32_MAX and not a wrapped number. 150 seconds give 2; a `from` later than `to` gives zero
    // or less.
    const int64_t minutes = (to - from).Ticks() / platform::TimeSpan::TicksPerMinute;
    return static_cast<int32_t>(std::clamp<int64_t>(minutes, INT32_MIN, INT32_MAX));
}

// Queues the new record, grants the reward, shows it, counts the claim and commits.
platform::Task<void> Pay(std::shared_ptr<TimeReward> record, StaticData::FixedRewardInfo reward, const ServerTime& clock) {
    auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    tabulon.AddSetBatch(&batch, record);
    MyInfo::TimeRewards().Set(record->RewardType, record);
    InternalService::LogAndProgress progress;
    progress.AddChangeProgress(ProgressKey::Reward_Patrol, 1);
    // `reward` is the coroutine's own copy, so this pointer stays good after the claim method that
    // called `Pay` has returned.
    auto granted = InternalService::RewardService::RewardRewardInfo(batch, clock, &reward, nullptr, 1, ReasonType::Patrol_Reward,
                                                                    progress, true);
    if (granted) ServiceNeighbours::RewardPopup(granted);
    // Must follow the grant, which is handed the same progress object, and come before the batch
    // is committed.
    progress.Execute(batch, clock);
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnPatrolReward);
    auto commit = tabulon.CommitBatch(&batch);
    co_await commit;
}

}  // namespace

platform::Task<void> PatrolService::GivePatrolReward() {
    // One clock reading ends the paid span and starts the next, so no time is lost between two
    // readings.
    const platform::DateTime now = clock_.Utc;
    const auto patrol = PatrolInfo::GetPatrolTimeReward();
    StaticData::FixedRewardInfo reward = PatrolInfo::GetPatrolReward(WholeMinutes(patrol->RewardTime, now));
    if (reward.IsEmpty()) return platform::Task<void>::CompletedTask();
    auto restarted = std::make_shared<TimeReward>(*patrol);
    restarted->RewardTime = now;
    return Pay(std::move(restarted), std::move(reward), clock_);
}

platform::Task<void> PatrolService::GiveRapidPatrolReward() {
    if (!PatrolInfo::CanGetRapidReward(clock_)) return platform::Task<void>::CompletedTask();
    StaticData::FixedRewardInfo reward = PatrolInfo::GetPatrolReward(ClientConstant::PatrolMaxMinutes);
    if (reward.IsEmpty()) return platform::Task<void>::CompletedTask();
    return Pay(std::make_shared<TimeReward>(kRapidRecord, clock_.Utc), std::move(reward), clock_);
}

}  // namespace QARVO::Server::Service
