/*
 * Carries out the account actions that follow a log-in: renaming, counting attendance days, paying
 * their rewards and granting level rewards. Each one collects its writes in a batch, lets the
 * progress log add to it and then commits. Changes are prepared on copies or freshly read records,
 * so the moment at which the cache takes them over differs by action and matters. Attendance takes
 * two steps: a day has to be counted and present in the cache before its reward can be claimed.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "cloud/tabulon_manager.h"
#include "data/static_data/event_info.h"
#include "data/static_data/fixed_reward_info.h"
#include "data/static_data/store_tables.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "foundation/time/server_time.h"
#include "platform/async/settled.h"
#include "player/db/error_code.h"
#include "player/db/money.h"
#include "player/my_info/my_info.h"
#include "services/account/account_service.h"
#include "services/internal/progress_key.h"
#include "services/internal/reward_service.h"
#include "services/neighbours/service_neighbours.h"

namespace QARVO::Server::Service {
namespace {

using Model::DB::Attendance;
using StaticData::AttendanceInfo;

// The result points into the static table, so it holds no copies and the pointers are not to be
// deleted.
std::vector<const AttendanceInfo*> EnabledTables(const ServerTime& clock) {
    std::vector<const AttendanceInfo*> enabled;
    const auto& table = StaticData::StoreTables().AttendanceInfo;
    if (!table) return enabled;
    for (const AttendanceInfo& info : table->GetList()) {
        // A row without an event is treated as switched off.
        if (info.EventInfo != nullptr && info.EventInfo->IsEnable(clock)) enabled.push_back(&info);
    }
    return enabled;
}

// The day after a counted day: Repeat tables wrap to day 1, Event tables rest one past their last day.
int8_t NextDay(const AttendanceInfo& info, int8_t day) {
    // In a table of 7 days, day 6 becomes 7 for both types.
    if (day < info.Days) return static_cast<int8_t>(day + 1);
    if (info.Type == AttendanceType::Repeat) return 1;
    // For an Event table of 7 days, day 7 becomes 8 and day 8 stays 8, so the counter never grows
    // past the end.
    return static_cast<int8_t>(std::clamp<int32_t>(day + 1, 0, info.Days + 1));
}

platform::Task<bool> CommitSettled(TabulonBatch& batch) {
    platform::Task<bool> commit = TabulonManager::Instance().CommitBatch(&batch);
    co_await platform::Settled(commit);
    // Result() is read only after a successful end, so a commit that failed and one that answered
    // false both reach the caller as false.
    co_return commit.IsCompletedSuccessfully() && commit.Result();
}

}  // namespace

bool AccountService::OnLocalToday(platform::DateTime utc) const {
    // The minimum date-time marks "never": shifting it west of UTC would leave the calendar.
    if (utc == platform::DateTime::MinValue) return false;
    // Both times are shifted before the dates are compared, because the day changes at local
    // midnight. At an offset of nine hours, 16:00 UTC already belongs to the next local day.
    return (utc + clock_.Offset).Date() == clock_.Local().Date();
}

bool AccountService::IsCountedToday(const Attendance& record) const {
    if (record.LatestUtc == platform::DateTime::MinValue) return false;
    // Uses >= where OnLocalToday uses ==: a record dated after the local today also counts, so a
    // clock that has moved back does not count a day twice.
    return (record.LatestUtc + clock_.Offset).Date() >= clock_.Local().Date();
}

platform::Task<bool> AccountService::ChangeNickName(std::string nickName) {
    const int32_t changes = PlayerPrefsManager::Get<int32_t>(PlayerPrefsKey::User::ChangeNickNameCount, 0);
    // The first change is free, the second costs one step and the third two.
    const int64_t price = kNicknamePriceStep * changes;
    if (!MyInfo::Account()) co_return false;
    InternalService::LogAndProgress progress;
    // Spent on a copy: the cached Jewel changes only once the payment is stored.
    auto jewel = std::make_shared<Model::DB::Money>(*MyInfo::GetMoney(MoneyType::Jewel));
    if (!jewel->Spend(price, &progress)) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NotEnough), "ChangeAccount()");
        co_return false;
    }
    // Also a copy, so a failed payment leaves the old name in the cache.
    auto renamed = std::make_shared<Model::DB::Account>(*MyInfo::Account());
    renamed->Nickname = std::move(nickName);
    auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    tabulon.AddSetBatch(&batch, jewel);
    tabulon.AddSetBatchAccount(&batch, renamed);
    // Must come before the commit, because it adds to the same batch.
    progress.Execute(batch, clock_);
    auto paying = CommitSettled(batch);
    const bool paid = co_await paying;
    if (!paid) co_return false;
    // From here on the payment is stored, and the cache, the use notice and the change count may
    // follow.
    MyInfo::Monies().Set(MoneyType::Jewel, jewel);
    jewel->NotifyUse();
    PlayerPrefsManager::Set(PlayerPrefsKey::User::ChangeNickNameCount, changes + 1);
    // Only the name is carried over. Replacing the whole cached account would undo other changes
    // made to it while the commit was pending.
    MyInfo::Account()->Nickname = renamed->Nickname;
    if (sources_.SetFriend) {
        auto publishing = sources_.SetFriend();
        // The outcome is not examined: the name is already paid for and stored, so the rename
        // still counts as done.
        co_await publishing;
    }
    co_return true;
}

// Counts today once for each enabled table and returns all records, or nothing when no table is
// enabled or each one is already counted. The returned records are not put into the cache here.
platform::Task<std::optional<AccountService::Attendances>> AccountService::Attend() {
    const auto enabled = EnabledTables(clock_);
    if (enabled.empty()) co_return std::nullopt;
    size_t counted = 0;
    for (const AttendanceInfo* info : enabled) {
        const auto* cached = MyInfo::Attendances().Find(info->Id.value_or(std::string()));
        // A cached null entry is taken as counted, while a table with no entry at all makes the
        // method go on to read the stored records.
        if (cached != nullptr && (!*cached || IsCountedToday(**cached))) ++counted;
    }
    if (counted == enabled.size()) co_return std::nullopt;
    Attendances records = co_await TabulonManager::Instance().GetAll<Attendance>();
    const platform::DateTime now = clock_.Utc;
    for (const AttendanceInfo* info : enabled) {
        const std::string id = info->Id.value_or(std::string());
        // Searched anew for each table, because the push_back below can invalidate iterators into
        // records.
        const auto found = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r && r->Id == id; });
        if (found == records.end()) {
            auto record = std::make_shared<Attendance>();
            record->Id = id;
            record->NormalDay = 1;
            record->LatestUtc = now;
            // The minimum date-time means no reward was taken yet, so day 1 can be claimed at
            // once.
            record->RewardedUtc = platform::DateTime::MinValue;
            records.push_back(record);
        } else if (!IsCountedToday(**found)) {
            (*found)->LatestUtc = now;
            (*found)->NormalDay = NextDay(*info, (*found)->NormalDay);
        }
    }
    auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    // Writes the whole list, including records that were already counted today.
    tabulon.AddSetListBatch(&batch, &records);
    auto commit = tabulon.CommitBatch(&batch);
    co_await commit;
    co_return records;
}

platform::Task<void> AccountService::RewardAttend(const AttendanceInfo& attendanceInfo, bool addProgress) {
    const auto cached = MyInfo::Attendances().Get(attendanceInfo.Id.value_or(std::string()));
    if (!cached) co_return;
    // A day without a reward row, as can happen on the rest day after an Event table's end,
    // finishes here without writing anything.
    const auto day = attendanceInfo.RewardInfos.find(cached->NormalDay);
    if (day == attendanceInfo.RewardInfos.end() || day->second == nullptr) co_return;
    // A day is claimable once it has been counted, and once per local day.
    if (!IsCountedToday(*cached) || OnLocalToday(cached->RewardedUtc)) co_return;
    // The copy gets the claim time, and the object other holders may share stays as it was.
    auto claimed = std::make_shared<Attendance>(*cached);
    claimed->RewardedUtc = clock_.Utc;
    auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    tabulon.AddSetBatch(&batch, claimed);
    // Done before the commit suspends, so a second call made in the meantime finds the day claimed
    // and stops at the check above.
    MyInfo::Attendances().Set(claimed->Id, claimed);
    InternalService::LogAndProgress progress;
    // Recorded even when the day's reward turns out to be empty, as the claim itself is still
    // written.
    if (addProgress) progress.AddChangeProgress(ProgressKey::LogIn, 1);
    const StaticData::FixedRewardInfo* reward = day->second->FixedRewardInfo;
    if (reward != nullptr && !reward->IsEmpty()) {
        auto granted = InternalService::RewardService::RewardRewardInfo(batch, clock_, reward, nullptr, 1, ReasonType::Attendance,
                                                                        progress, true, ShopSubCategoryType::Undefined);
        if (granted) ServiceNeighbours::RewardPopup(granted);
    }
    // Runs after the reward has added its entries to progress, so that they go into this batch as
    // well.
    progress.Execute(batch, clock_);
    auto commit = tabulon.CommitBatch(&batch);
    co_await commit;
}

platform::Task<bool> AccountService::AccountLevelUp() {
    auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    InternalService::LogAndProgress progress;
    auto granted = InternalService::RewardService::RewardAccountLevelUp(batch, clock_, progress);
    // With nothing to grant the batch is dropped uncommitted, and false tells the caller that no
    // level was rewarded.
    if (!granted) co_return false;
    ServiceNeighbours::LevelUpRewardPopup(granted);
    progress.Execute(batch, clock_);
    auto commit = tabulon.CommitBatch(&batch);
    co_return co_await commit;
}

}  // namespace QARVO::Server::Service
