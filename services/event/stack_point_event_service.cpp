/*
 * Pays out the steps of a stack-point event by comparing two counters: the points earned and the
 * points up to which steps were taken. HasReceivable and ReceiveRewards share the Receivable test,
 * so both agree on which steps are open; whether the event is running is checked by the claim
 * alone. The claim reads both counters once, grants the open steps into one batch and then moves
 * the taken mark up by the difference.
 */
#include "services/event/stack_point_event_service.h"

#include <algorithm>
#include <memory>

#include "cloud/tabulon_batch.h"
#include "cloud/tabulon_manager.h"
#include "data/static_data/event_info.h"
#include "data/static_data/stack_point_event_info.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "player/db/error_code.h"
#include "player/db/progress.h"
#include "player/my_info/my_info.h"
#include "player/db/log_and_progress.h"
#include "services/internal/reward_service.h"
#include "services/neighbours/commit_settled.h"
#include "services/neighbours/service_neighbours.h"

namespace QARVO::Server::Service {
namespace {

using StaticData::StackPointEventInfo;

constexpr RewardPopupStyle kClaimPopup{false, false, true};

uint64_t Need(const StackPointEventInfo& step) { return step.NeedPoint > 0 ? static_cast<uint64_t>(step.NeedPoint) : 0; }

// With 250 points and 100 taken, a step needing 200 is open, one needing 100 was taken before and
// one needing 300 is not reached. A step needing zero or less is not receivable, since zero is not
// above any taken value.
bool Receivable(const StackPointEventInfo& step, uint64_t points, uint64_t taken) { return Need(step) <= points && Need(step) > taken; }

}  // namespace

uint64_t StackPointEventService::PointsOf(const StaticData::EventInfo& eventInfo) {
    const auto counter = MyInfo::Progresses().Get(eventInfo.GetProgressKey());
    return counter ? counter->Value : 0;
}

uint64_t StackPointEventService::TakenUpTo(const StaticData::EventInfo& eventInfo) {
    const auto counter = MyInfo::Progresses().Get(StackPointEventInfo::GetReceivedIdProgressKey(eventInfo));
    return counter ? counter->RewardedValue : 0;
}

bool StackPointEventService::HasReceivable(const StaticData::EventInfo& eventInfo) {
    const uint64_t points = PointsOf(eventInfo), taken = TakenUpTo(eventInfo);
    for (const StackPointEventInfo* step : StackPointEventInfo::StepsOf(eventInfo)) {
        if (Receivable(*step, points, taken)) return true;
    }
    return false;
}

platform::Task<void> StackPointEventService::ReceiveRewards(std::string eventId) {
    const auto& events = StaticInfo::Instance().EventInfo;
    const StaticData::EventInfo* eventInfo = events ? (*events)[eventId] : nullptr;
    if (eventInfo == nullptr || eventInfo->Type != ::EventType::StackPoint) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NoData), "ReceiveRewards() => Not Exist stack point event");
        co_return;
    }
    if (!eventInfo->IsEnable(clock_)) {
        ErrorLog(static_cast<int32_t>(ErrorCode::InvalidCondition), "ReceiveRewards() => event is not running");
        co_return;
    }
    const uint64_t points = PointsOf(*eventInfo), taken = TakenUpTo(*eventInfo);
    auto batch = TabulonManager::Instance().GetBatch();
    InternalService::LogAndProgress logAndProgress;
    auto total = std::make_shared<StaticData::RewardInfo>();
    uint64_t highest = taken;
    for (const StackPointEventInfo* step : StackPointEventInfo::StepsOf(*eventInfo)) {
        // Tested against the mark read at the start, not against highest, so the order of the
        // steps does not matter and two steps with equal need are both granted.
        if (!Receivable(*step, points, taken)) continue;
        const auto granted = InternalService::RewardService::RewardRewardInfo(batch, clock_, step->FixedRewardInfo, nullptr, 1,
                                                                             ReasonType::Event_Reward, logAndProgress, true);
        if (granted) total->Merge(*granted, true);
        highest = std::max(highest, Need(*step));
    }
    // An open step needs more than taken, so an unchanged highest means that no step was open.
    if (highest == taken) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NotEnough), "ReceiveRewards() => NotEnough Condition.");
        co_return;
    }
    // The counter is given an increase, not a new value: with 100 taken and a highest step of 200
    // it gets 100.
    logAndProgress.AddChangeRewardValue(StackPointEventInfo::GetReceivedIdProgressKey(*eventInfo), highest - taken);
    logAndProgress.Execute(batch, clock_);
    if (!total->IsEmpty()) ServiceNeighbours::RewardPopup(total, kClaimPopup);
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnRewardEvent);
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

}  // namespace QARVO::Server::Service
