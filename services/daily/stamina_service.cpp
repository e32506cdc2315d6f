/*
 * Turns the time since the stored record into stamina points and moves the record forward by the
 * time those points used up. Below the cap, the points and the record change together; at the cap,
 * only the record moves. Both paths end in a top bar refresh and one commit.
 */
#include "services/daily/stamina_service.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "cloud/tabulon_batch.h"
#include "cloud/tabulon_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/lobby_params.h"
#include "foundation/time/server_time.h"
#include "platform/async/settled.h"
#include "player/db/log_and_progress.h"
#include "player/db/money.h"
#include "player/db/time_reward.h"
#include "player/db/time_reward_type.h"
#include "player/monthly_pass/monthly_fee_helper.h"
#include "player/my_info/my_info.h"

namespace QARVO::Server::Service {
namespace {

void SendRefreshTop() {
    auto param = std::make_shared<EventDisp::RefreshTopInfoParam>();
    param->TopInfoType = ::TopInfoType::Stamina;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnRefreshTop, param);
}

}  // namespace

platform::Task<void> StaminaService::AddByTime() {
    // Read once, so the elapsed time and a new record use the same instant.
    const platform::DateTime now = clock_.Utc;
    const std::string recordName = platform::EnumToString(TimeRewardType::RestoreStamina);
    auto record = MyInfo::GetTimeReward(recordName);
    // A new record starts at zero elapsed seconds and therefore grants nothing yet.
    if (!record) record = std::make_shared<Model::DB::TimeReward>(recordName, now);
    const auto stamina = MyInfo::Monies().Get(MoneyType::Stamina);
    if (!stamina) throw std::logic_error("the player cache has no stamina record");
    const int64_t cap = kBaseMaxStamina + MonthlyFeeHelper::GetAddMaxStamina();

    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    const int64_t held = stamina->Free + stamina->Paid;
    if (held < cap) {
        const auto seconds = static_cast<int64_t>(std::trunc((now - record->RewardTime).TotalSeconds()));
        // Whole points only: 295 seconds plus the grace make 300 and give one point, while 294
        // give none.
        const int64_t points = (seconds + kGraceSeconds) / kSecondsPerPoint;
        // Advances by the points, not to the current time, so the remainder counts next time: 700
        // seconds give 2 points, and 100 seconds carry over.
        record->RewardTime = record->RewardTime.AddSeconds(static_cast<double>(points * kSecondsPerPoint));
        const int64_t total = std::clamp<int64_t>(stamina->Free + points + stamina->Paid, 0, cap);
        // With 29 held, a cap of 30 and 4 points due, the change is 1. The lower bound keeps a
        // clock that went backwards from taking stamina away.
        const int64_t change = std::clamp<int64_t>(total - stamina->Free - stamina->Paid, 0, cap);
        stamina->Add(change, nullptr, false);
        MyInfo::TimeRewards().Set(recordName, record);
        if (change > 0) tabulon.AddSetBatch(&batch, stamina);
        tabulon.AddSetBatch(&batch, record);
        InternalService::LogAndProgress progress;
        progress.Execute(batch, clock_);
    } else {
        // Refill time does not pile up while stamina is full.
        record->RewardTime = now;
        MyInfo::TimeRewards().Set(recordName, record);
        tabulon.AddSetBatch(&batch, record);
    }
    SendRefreshTop();
    platform::Task<bool> commit = tabulon.CommitBatch(&batch);
    co_await commit;
}

}  // namespace QARVO::Server::Service
