/*
 * Runs the daily and weekly resets and redeems coupon codes, using one timed record per reset or
 * code as the proof that it has happened. The resets compare their record with the server clock,
 * stamp it and queue their changes, leaving the commit to the caller. A coupon has to wait for a
 * cloud read before it can be stamped, so a set of pending codes covers that gap. Once the read is
 * back, the stamp, the reward and its progress go into one batch that is committed here.
 */
#include "services/daily/time_reward_service.h"

#include <exception>
#include <memory>
#include <utility>

#include "cloud/tabulon_batch.h"
#include "cloud/tabulon_manager.h"
#include "data/static_data/fixed_reward_info.h"
#include "data/static_data/store_tables.h"
#include "foundation/locale/code_locale.h"
#include "foundation/time/reset_time_helper.h"
#include "foundation/time/server_time.h"
#include "platform/async/settled.h"
#include "player/db/consume.h"
#include "player/db/coupon.h"
#include "player/db/log_and_progress.h"
#include "player/db/ranking_type.h"
#include "player/db/time_reward_type.h"
#include "player/my_info/my_info.h"
#include "services/internal/progress_key.h"
#include "services/internal/reason_type.h"
#include "services/internal/reward_service.h"
#include "services/neighbours/service_neighbours.h"

namespace QARVO::Server::Service {
namespace {

using Model::DB::TimeReward;

// The cached record of `name`, set to now (made when missing), cached and queued.
void Stamp(TabulonBatch& batch, const std::string& name, const ServerTime& clock) {
    // The constructor time matters only for a new record; an existing one is moved to now by the
    // assignment below.
    auto record = MyInfo::GetTimeReward(name);
    if (!record) record = std::make_shared<TimeReward>(name, clock.Utc);
    record->RewardTime = clock.Utc;
    MyInfo::TimeRewards().Set(name, record);
    TabulonManager::Instance().AddSetBatch(&batch, record);
}

}  // namespace

const std::vector<std::pair<std::string, int32_t>>& TimeRewardService::DailyTickets() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The list has ten entries: five dungeon tickets, one challenge, three rift and one
    // sanctuary.
    static const std::vector<std::pair<std::string, int32_t>> tickets = [] {
        std::vector<std::pair<std::string, int32_t>> list;
        for (int i = 1; i <= 5; ++i) list.emplace_back("mat_tk_dungeon_" + std::to_string(i), 5);
        list.emplace_back("mat_tk_challenge", 2);
        for (int i = 1; i <= 3; ++i) list.emplace_back("mat_tk_rift_" + std::to_string(i), 5);
        list.emplace_back("mat_tk_sanctuary", 5);
        return list;
    }();
    return tickets;
}

platform::Task<std::optional<TimeRewardService::Records>> TimeRewardService::GetAllTimeReward() const {
    platform::Task<Records> read = TabulonManager::Instance().GetAll<TimeReward>();
    Records records = co_await read;
    if (records.empty()) co_return std::nullopt;
    co_return records;
}

bool TimeRewardService::ResetDailyTimeReward(TabulonBatch& batch) const {
    const std::string name = platform::EnumToString(TimeRewardType::DailyReset);
    const auto last = MyInfo::GetTimeReward(name);
    // A missing record counts as due, so a new player gets the tickets at once. The check has to
    // come before Stamp, which overwrites the very time it compares.
    if (last && !Lobby::ResetTimeHelper::CheckDailyReset(clock_, last->RewardTime)) return false;
    Stamp(batch, name, clock_);
    const auto& tabulon = TabulonManager::Instance();
    for (const auto& [id, count] : DailyTickets()) {
        auto held = MyInfo::Consumes().Get(id);
        if (!held) {
            held = std::make_shared<Model::DB::Consume>(id, count);
            MyInfo::Consumes().Set(id, held);
        } else if (held->Count < count) {
            // Fills up to the count instead of adding it: 2 dungeon tickets become 5, while a
            // stack of 8 is left at 8.
            held->Count = count;
        }
        tabulon.AddSetBatch(&batch, held);
    }
    return true;
}

bool TimeRewardService::ResetWeeklyTimeReward(TabulonBatch& batch) const {
    const std::string name = platform::EnumToString(TimeRewardType::WeeklyReset);
    const auto last = MyInfo::GetTimeReward(name);
    if (last && !Lobby::ResetTimeHelper::CheckWeeklyReset(clock_, last->RewardTime)) return false;
    Stamp(batch, name, clock_);
    const auto& tabulon = TabulonManager::Instance();
    for (const RankingType type : {RankingType::ChallengeRaidScore, RankingType::ChallengeInfinityScore}) {
        // Two ranking types with a best and a total key each make the four counters. One that does
        // not exist is skipped.
        for (const std::string& key : {ProgressKey::GetBestRankScoreKeys(type), ProgressKey::GetTotalRankScoreKeys(type)}) {
            const auto counter = MyInfo::Progresses().Get(key);
            if (!counter) continue;
            tabulon.AddDelBatch(&batch, counter);
            MyInfo::Progresses().Remove(key);
        }
    }
    return true;
}

platform::Task<void> TimeRewardService::RegistCoupon(std::string inputValue) {
    // A code of the wrong shape never becomes part of a document path.
    const auto documentId = Model::DB::Coupon::DocumentIdOf(inputValue);
    if (!documentId) {
        ServiceNeighbours::Toast(Model::DB::Coupon::kUnknownCouponCode);
        co_return;
    }
    const std::string recordName = *documentId;
    if (MyInfo::TimeRewards().Contains(recordName) || pendingCoupons_.contains(recordName)) {
        ServiceNeighbours::Toast(CodeLocale::Service_UI_Coupon_Used);
        co_return;
    }
    // Entered before the first wait, so the same code typed again during the read is refused
    // above. Each way out after this point has to erase it, or the code would count as used for as
    // long as this service lives.
    pendingCoupons_.insert(recordName);
    platform::Task<std::shared_ptr<Model::DB::Coupon>> read = TabulonManager::Instance().GetCoupon(recordName);
    co_await platform::Settled(read);
    if (!read.IsCompletedSuccessfully()) {
        // No record was stamped, so after a failed read the player can enter the code again.
        pendingCoupons_.erase(recordName);
        std::rethrow_exception(read.Exception());
    }
    const auto coupon = read.Result();
    // A missing coupon, an empty one and one whose reward id has no table row all end as null and
    // share the answer below.
    const auto* reward = coupon && !coupon->IsEmpty() ? StaticData::FindFixedReward(coupon->RewardId) : nullptr;
    if (reward == nullptr || reward->IsEmpty()) {
        pendingCoupons_.erase(recordName);
        ServiceNeighbours::Toast(CodeLocale::Service_UI_Coupon_NotExist);
        co_return;
    }

    const auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    InternalService::LogAndProgress progress;
    // From here the cached record refuses the code, also when the commit fails.
    Stamp(batch, recordName, clock_);
    // Released only after the stamp, so the code is covered by the pending set or by its record at
    // every moment.
    pendingCoupons_.erase(recordName);
    const auto bundle = InternalService::RewardService::RewardRewardInfo(batch, clock_, reward, nullptr, 1, ReasonType::Coupon_Reward,
                                                                          progress, true);
    if (bundle) ServiceNeighbours::RewardPopup(bundle);
    // Has to follow the reward call, which receives the same progress object to fill.
    progress.Execute(batch, clock_);
    ServiceNeighbours::Toast(CodeLocale::Service_UI_Coupon_Complete);
    platform::Task<bool> commit = tabulon.CommitBatch(&batch);
    co_await commit;
}

}  // namespace QARVO::Server::Service
