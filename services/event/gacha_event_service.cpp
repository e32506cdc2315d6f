/*
 * Plays draws of a gacha event against the player cache and one write batch. PlayGacha looks up
 * the event row and lets CheckPlay refuse before anything is touched, then spends the exchange
 * item, counts the draws, rolls the reward and grants it, all with the same batch and the same
 * LogAndProgress. Execute must come after the last addition to that collector and before the
 * commit. The message with the granted reward goes out once the commit has succeeded.
 */
#include "services/event/gacha_event_service.h"

#include <memory>

#include "cloud/tabulon_batch.h"
#include "cloud/tabulon_manager.h"
#include "data/static_data/event_info.h"
#include "data/static_data/unloaded_event_rows.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/reward_params.h"
#include "foundation/time/server_time.h"
#include "player/db/consume.h"
#include "player/db/progress.h"
#include "player/my_info/my_info.h"
#include "services/internal/reward_service.h"
#include "services/neighbours/commit_settled.h"
#include "services/neighbours/service_neighbours.h"

namespace QARVO::Server::Service {

ErrorCode GachaEventService::CheckPlay(const StaticData::GachaEventInfo& gachaEventInfo, int32_t drawCount) const {
    if (drawCount != 1 && drawCount != kManyDrawCount) return ErrorCode::InvalidCondition;
    const auto& events = StaticInfo::Instance().EventInfo;
    const StaticData::EventInfo* eventInfo = events ? (*events)[gachaEventInfo.Key()] : nullptr;
    if (eventInfo == nullptr || gachaEventInfo.RandomRewardInfo == nullptr) return ErrorCode::NoData;
    if (!eventInfo->IsEnable(clock_)) return ErrorCode::InvalidCondition;
    // The product is taken in 64 bits, so a large price times ten draws still compares correctly
    // with the held count.
    const int64_t cost = static_cast<int64_t>(gachaEventInfo.ExchangeItem.Count) * drawCount;
    if (gachaEventInfo.ExchangeItem.Count <= 0) return ErrorCode::InvalidCondition;
    const auto held = MyInfo::Consumes().Get(gachaEventInfo.ExchangeItem.Id);
    if (!held || held->Count < cost) return ErrorCode::NotEnough;
    // A LimitCount of zero or less means no limit. With a limit of 30 and 21 draws done, ten more
    // would make 31 and are refused, while 20 done makes exactly 30 and passes. A missing counter
    // counts as zero.
    if (gachaEventInfo.LimitCount > 0) {
        const auto drawn = MyInfo::Progresses().Get(gachaEventInfo.ProgressKey());
        const uint64_t done = drawn ? drawn->Value : 0;
        if (done + static_cast<uint64_t>(drawCount) > static_cast<uint64_t>(gachaEventInfo.LimitCount)) return ErrorCode::InvalidCondition;
    }
    return ErrorCode::SUCCESS;
}

platform::Task<void> GachaEventService::PlayGacha(std::string eventId, int32_t drawCount) {
    const auto& table = StaticInfo::Instance().GachaEventInfo;
    const StaticData::GachaEventInfo* gacha = table ? (*table)[eventId] : nullptr;
    if (gacha == nullptr) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NoData), "PlayGacha() => Not Exist gachaEventInfo");
        co_return;
    }
    if (const ErrorCode code = CheckPlay(*gacha, drawCount); code != ErrorCode::SUCCESS) {
        ErrorLog(static_cast<int32_t>(code), "PlayGacha() => refused");
        co_return;
    }
    auto batch = TabulonManager::Instance().GetBatch();
    InternalService::LogAndProgress logAndProgress;
    const auto held = MyInfo::Consumes().Get(gacha->ExchangeItem.Id);
    if (!held->Use(gacha->ExchangeItem.Count * drawCount, &logAndProgress)) co_return;
    TabulonManager::Instance().AddSetBatch(&batch, held);
    logAndProgress.AddChangeProgress(gacha->ProgressKey(), static_cast<uint64_t>(drawCount));
    auto drawn = InternalService::RewardService::SimulateRandomReward(gacha->RandomRewardInfo, 1, drawCount, true);
    // A null result is replaced by an empty bundle here and again after the grant, so the message
    // carries a bundle even when nothing was drawn.
    if (!drawn) drawn = std::make_shared<StaticData::RewardInfo>();
    auto granted = InternalService::RewardService::RewardRewardInfo(batch, clock_, drawn.get(), 1, ReasonType::Event_Reward, logAndProgress);
    if (!granted) granted = std::make_shared<StaticData::RewardInfo>();
    logAndProgress.Execute(batch, clock_);
    ServiceNeighbours::LockShow();
    platform::Task<bool> commit = CommitSettled(batch);
    const bool committed = co_await commit;
    // Closed before the result is looked at, so a commit that answers false releases the lock as
    // well.
    ServiceNeighbours::LockClose();
    if (!committed) co_return;
    auto param = std::make_shared<EventDisp::OnRewardEventGachaParam>();
    param->RewardInfo = granted;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnRewardEventGacha, param);
}

}  // namespace QARVO::Server::Service
