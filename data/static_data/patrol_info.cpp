/*
 * Works out the idle patrol reward from the player's records in MyInfo and the static tables. The
 * highest cleared stage of the first chapter drives both halves of GetPatrolReward: its number
 * picks the band in GetInfo, and its row gives the gold and exp rates. The patrol and the rapid
 * patrol keep separate time records, under "Patrol" and "Patrol_RapidReward". Turning elapsed time
 * into minutes is left to the caller.
 */
#include "data/static_data/patrol_info.h"

#include <algorithm>
#include <array>

#include "data/client_constants.h"
#include "data/static_data/map_detail_info.h"
#include "data/static_data/store_tables.h"
#include "foundation/time/reset_time_helper.h"
#include "platform/datetime/time_span.h"
#include "platform/docdb/timestamp_time.h"
#include "player/my_info/my_info.h"

using QARVO::StaticData::FixedRewardInfo;
using QARVO::StaticData::MapDetailInfo;

namespace {

// Matched by index with a band's FixedRewardIds, so a change of order or length here changes which
// reward each id stands for.
constexpr std::array<int32_t, 4> kRewardSteps{120, 160, 200, 240};

// The cleared stage of the first chapter with the highest number; the last of the highest wins.
const MapDetailInfo* HighestClearedChapterStage() {
    const MapDetailInfo* highest = nullptr;
    for (const auto& [id, clear] : MyInfo::MapClears()) {
        const MapDetailInfo* stage =
            clear ? QARVO::StaticData::FindRow(QARVO::StaticData::StoreTables().MapDetailInfo, clear->MapDetailId) : nullptr;
        if (stage == nullptr || stage->GroupType != MapGroupType::Chapter_1) continue;
        if (highest == nullptr || stage->MapUI.Number >= highest->MapUI.Number) highest = stage;
    }
    return highest;
}

platform::DateTime AccountCreationTime() {
    const auto& auth = MyInfo::Auth();
    if (!auth || auth->Created.Type() != platform::ValueType::Timestamp) return platform::DateTime::MinValue;
    return platform::TimestampToDateTime(auth->Created.AsTimestamp());
}

}  // namespace

const PatrolInfo* PatrolInfo::GetInfo() {
    const MapDetailInfo* highest = HighestClearedChapterStage();
    const int32_t number = highest == nullptr ? 0 : highest->MapUI.Number;
    const auto& table = QARVO::StaticData::StoreTables().PatrolInfo;
    if (!table) return nullptr;
    for (const PatrolInfo& band : table->GetList()) {
        // The lower bound is exclusive: ChapterMinNum 10 with ChapterNum 20 covers stages 11 to
        // 20. Number 0, for no cleared stage, therefore needs a band with a negative
        // ChapterMinNum.
        if (band.ChapterMinNum < number && number <= band.ChapterNum) return &band;
    }
    return nullptr;
}

std::shared_ptr<QARVO::Model::DB::TimeReward> PatrolInfo::GetPatrolTimeReward() {
    if (auto found = MyInfo::GetTimeReward("Patrol")) return found;
    auto record = std::make_shared<QARVO::Model::DB::TimeReward>();
    record->RewardType = "Patrol";
    record->RewardTime = AccountCreationTime();
    MyInfo::TimeRewards().Set(record->RewardType, record);
    return record;
}

FixedRewardInfo PatrolInfo::GetPatrolReward(int32_t minutes) {
    const PatrolInfo* band = GetInfo();
    // A reward time later than the clock gives negative minutes: they count as none, never as a debt.
    const int32_t n = std::clamp(minutes, 0, ClientConstant::PatrolMaxMinutes);
    FixedRewardInfo reward("PatrolTimeReward");
    const MapDetailInfo* rates = HighestClearedChapterStage();
    // Without a cleared stage the rates come from the "Chapter_1" row; if that is absent too, no
    // gold or exp is added.
    if (rates == nullptr) rates = QARVO::StaticData::FindRow(QARVO::StaticData::StoreTables().MapDetailInfo, "Chapter_1");
    if (rates != nullptr) {
        // Only full ten-minute steps count: 125 minutes are 12 steps, so a RewardGold of 120 gives
        // 12 * 10 = 120 gold.
        reward.RewardInfo.MergeMoney(MoneyType::Gold, (n / 10) * (rates->RewardGold / 12));
        reward.RewardInfo.MergeExp((n / 10) * (rates->AccountExp / 12));
    }
    if (band == nullptr) return reward;
    for (size_t k = 0; k < kRewardSteps.size() && k < band->FixedRewardIds.size(); ++k) {
        if (n < kRewardSteps[k]) continue;
        const FixedRewardInfo* fixed = QARVO::StaticData::FindFixedReward(band->FixedRewardIds[k]);
        // Each step repeats on its own count of the same minutes: with n at 250 the 120-minute
        // reward is merged twice and the other three once each.
        for (int32_t times = n / kRewardSteps[k]; times > 0; --times) reward.Merge(fixed);
    }
    return reward;
}

bool PatrolInfo::CanGetRapidReward(const ServerTime& serverTime) {
    const auto record = MyInfo::GetTimeReward("Patrol_RapidReward");
    // Without a record the last rapid patrol is put one day back, a span that takes in a daily
    // reset.
    const platform::DateTime last = record ? record->RewardTime : serverTime.Utc.AddDays(-1);
    return QARVO::Lobby::ResetTimeHelper::CheckDailyReset(serverTime, last);
}
