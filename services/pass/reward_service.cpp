/*
 * Checks a pass claim, marks it as taken and pays it. Each method refuses by logging an error code
 * and returning before the claim is marked. Past the checks it puts the marked record into the
 * cache and a batch, and `GrantAndCommit` adds the reward to that same batch, so mark and reward
 * go out in one commit. Season and growth rows are remembered as levels in a list per track, the
 * monthly fee as the time of its last claim.
 */
#include "services/pass/reward_service.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cloud/tabulon_batch.h"
#include "cloud/tabulon_manager.h"
#include "data/static_data/growth_fund_tables.h"
#include "data/static_data/monthly_fee_info.h"
#include "data/static_data/season_pass_tables.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/time/server_time.h"
#include "player/db/account.h"
#include "player/db/error_code.h"
#include "player/db/growth_found.h"
#include "player/db/season_pass.h"
#include "player/db/time_reward.h"
#include "player/monthly_pass/monthly_fee_helper.h"
#include "player/my_info/my_info.h"
#include "services/internal/reward_service.h"
#include "services/neighbours/commit_settled.h"
#include "services/neighbours/service_neighbours.h"

namespace QARVO::Server::Service {
namespace {

using EventDisp::EventDispatcher;
using EventDisp::EventDpType;
using InternalService::LogAndProgress;

// Positional, in the order of the struct's fields: hideOtherPopup, isOrder, useIncomeGold.
// Reordering those fields would change this popup without a compile error.
constexpr RewardPopupStyle kClaimPopup{false, false, true};

bool Holds(const std::vector<int32_t>& levels, int32_t level) { return std::find(levels.begin(), levels.end(), level) != levels.end(); }

std::string WithLevel(const char* text, int32_t level) { return std::string(text) + std::to_string(level); }

// Grants the pass reward into the batch, shows it, sends the pass's event and commits.
platform::Task<void> GrantAndCommit(TabulonBatch& batch, const ServerTime& clock, const StaticData::FixedRewardInfo& reward,
                                    ReasonType reason, LogAndProgress& logAndProgress, EventDpType event) {
    const auto granted = InternalService::RewardService::RewardRewardInfo(batch, clock, &reward, nullptr, 1, reason, logAndProgress, true);
    if (granted) ServiceNeighbours::RewardPopup(granted, kClaimPopup);
    // Runs after the grant, which is handed the same `logAndProgress`, so what the grant adds
    // there is included before the commit.
    logAndProgress.Execute(batch, clock);
    EventDispatcher::Instance().SendMessage(event);
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

}  // namespace

platform::Task<void> RewardService::RewardSeasonPassReward(const StaticData::SeasonPassRewardInfo* row, bool isPremium) {
    if (row == nullptr) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NoData), "RewardSeasonPassReward()");
        co_return;
    }
    const auto* reward = isPremium ? row->PremiumReward : row->FreeReward;
    if (reward == nullptr) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NoData), "RewardSeasonPassReward()");
        co_return;
    }
    // A season without a cached pass is judged on a new record, which enters the cache only once
    // every check below has passed.
    auto pass = MyInfo::SeasonPasses().Get(row->SeasonId());
    if (!pass) pass = std::make_shared<Model::DB::SeasonPass>(row->SeasonId());
    // The screen offers a row once its points are reached; a stale screen must not claim early.
    if (pass->PassPoint < row->PassPoint) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NotEnough), "RewardSeasonPassReward()");
        co_return;
    }
    // A reference into the pass, so the push below changes the record that is cached and queued.
    // The free and premium lists are separate: level 5 taken on one track can still be claimed on
    // the other.
    auto& taken = isPremium ? pass->RewardedPremium : pass->RewardedCommon;
    if (Holds(taken, row->Level())) {
        ErrorLog(static_cast<int32_t>(ErrorCode::AlreadyProcessed),
                 WithLevel(isPremium ? "RewardSeasonPassReward() - RewardedPremium : " : "RewardSeasonPassReward() - RewardedCommon : ",
                           row->Level()));
        co_return;
    }
    // Marked before the record is handed to the cache and the batch, so both get it with this
    // level in the list. A repeated claim then stops at the `Holds` test.
    taken.push_back(row->Level());
    MyInfo::SeasonPasses().Set(pass->Id, pass);
    auto batch = TabulonManager::Instance().GetBatch();
    TabulonManager::Instance().AddSetBatch(&batch, pass);
    LogAndProgress logAndProgress;
    // `GrantAndCommit` takes the batch and `logAndProgress` by reference. Both live in this
    // coroutine's frame, so the task has to be awaited here and not returned or dropped.
    platform::Task<void> claim = GrantAndCommit(batch, clock_, *reward, ReasonType::SeasonPass, logAndProgress, EventDpType::OnSeasonPassReceive);
    co_await claim;
}

platform::Task<void> RewardService::RewardGrowthFoundReward(const StaticData::GrowthFoundRewardInfo* row, ::Grade grade) {
    if (row == nullptr) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NoData), "RewardGrowthFoundReward()");
        co_return;
    }
    auto page = MyInfo::GrowthFounds().Get(row->Page);
    if (!page) page = std::make_shared<Model::DB::GrowthFound>(row->Page);
    // Reward, list and log text start on the common track and are switched together below. A new
    // track must set all three, or a claim would pay from one track and mark another.
    const StaticData::FixedRewardInfo* reward = row->CommonReward;
    std::vector<int32_t>* taken = &page->RewardedCommon;
    const char* takenText = "RewardGrowthFoundReward() - RewardedCommon : ";
    if (grade == ::Grade::Epic) {
        reward = row->EpicReward;
        taken = &page->RewardedEpic;
        takenText = "RewardGrowthFoundReward() - RewardedEpic : ";
    } else if (grade == ::Grade::Unique) {
        reward = row->UniqueReward;
        taken = &page->RewardedUnique;
        takenText = "RewardGrowthFoundReward() - RewardedUnique : ";
    }
    // Tested before the missing reward and the account level, so a level already in the list
    // reports AlreadyProcessed whatever else is wrong with the request.
    if (Holds(*taken, row->Level)) {
        ErrorLog(static_cast<int32_t>(ErrorCode::AlreadyProcessed), WithLevel(takenText, row->Level));
        co_return;
    }
    if (reward == nullptr) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NoData), "RewardGrowthFoundReward()");
        co_return;
    }
    // The row opens at its account level; the screen tests it, and so does the claim.
    const int32_t accountLevel = MyInfo::Account() ? MyInfo::Account()->Level : 0;
    // Without a loaded account the level counts as 0, which refuses rows from level 1 up. A row of
    // level 30 is refused at account level 29 and opens at 30.
    if (accountLevel < row->Level) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NotEnough), "RewardGrowthFoundReward()");
        co_return;
    }
    taken->push_back(row->Level);
    MyInfo::GrowthFounds().Set(page->Page, page);
    auto batch = TabulonManager::Instance().GetBatch();
    TabulonManager::Instance().AddSetBatch(&batch, page);
    LogAndProgress logAndProgress;
    platform::Task<void> claim = GrantAndCommit(batch, clock_, *reward, ReasonType::GrowthFound, logAndProgress, EventDpType::OnGrowthFoundReceive);
    co_await claim;
}

platform::Task<void> RewardService::RewardMonthyFeeReward(const StaticData::MonthlyFeeInfo* monthlyFeeInfo) {
    // The null test has to stay first, since the helper takes the row by reference. Both cases
    // report WrongRequest.
    if (monthlyFeeInfo == nullptr || !MonthlyFeeHelper::CanEverydayReward(*monthlyFeeInfo, clock_)) {
        ErrorLog(static_cast<int32_t>(ErrorCode::WrongRequest), "RewardMonthyFeeReward()");
        co_return;
    }
    if (monthlyFeeInfo->EverydayRewardInfo == nullptr) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NoData), "RewardMonthyFeeReward()");
        co_return;
    }
    auto batch = TabulonManager::Instance().GetBatch();
    LogAndProgress logAndProgress;
    // The record is keyed by the enum name of the time reward type that belongs to this fee type,
    // so the next claim of the same type replaces this entry and fees with different time reward
    // types do not block each other.
    const std::string name(platform::EnumName(MonthlyFeeHelper::ToEverydayTimeRewardType(monthlyFeeInfo->Type)));
    auto record = std::make_shared<Model::DB::TimeReward>(name, clock_.Utc);
    MyInfo::TimeRewards().Set(name, record);
    TabulonManager::Instance().AddSetBatch(&batch, record);
    platform::Task<void> claim = GrantAndCommit(batch, clock_, *monthlyFeeInfo->EverydayRewardInfo, ReasonType::MonthlyFee, logAndProgress,
                                                EventDpType::OnMonthlyFeeReceive);
    co_await claim;
}

}  // namespace QARVO::Server::Service
