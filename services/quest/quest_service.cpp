/*
 * Decides which daily and weekly quests are still open, maps base progress keys to the counters of
 * the open exclusive ones, and wipes those counters when a period ends. A reset goes from
 * ResetQuest to ResetWhenDue, which stamps and queues the time record, and on to RemoveMission,
 * which drops the cached key table and has the counters deleted through the same batch. The caller
 * owns that batch and has to commit it.
 */
#include "services/quest/quest_service.h"

#include "cloud/tabulon_manager.h"
#include "data/store/static_info.h"
#include "foundation/time/reset_time_helper.h"
#include "foundation/time/server_time.h"
#include "platform/core/enum_reflection.h"
#include "player/db/progress_helper.h"
#include "player/db/time_reward_type.h"
#include "player/my_info/my_info.h"
#include "services/internal/event_service.h"
#include "services/internal/progress_service.h"

namespace QARVO::Server::InternalService {

namespace {

// A null table adds nothing, so the caller can chain tables without checking each.
template <class Table>
void CollectOpen(const Table* table, std::vector<std::string>& open) {
    if (!table) return;
    for (const auto& quest : table->GetList()) {
        if (!Model::DB::ProgressHelper::IsRewarded(quest.GetProgressKey(), quest.Count)) open.push_back(quest.Key());
    }
}

// Takes rewarded quests too, unlike CollectOpen: a claimed counter left behind would keep its
// quest claimed in the new period.
template <class Table>
void CollectKeys(const Table* table, std::vector<std::string>& keys) {
    if (!table) return;
    for (const auto& quest : table->GetList()) keys.push_back(quest.GetProgressKey());
}

using ResetCheck = bool (*)(const ServerTime&, platform::DateTime);

// Without a record the due check is skipped and the reset runs at once. The check comes in as a
// function pointer so that both periods share one order of steps.
void ResetWhenDue(TabulonBatch& batch, std::shared_ptr<Model::DB::TimeReward> record, TimeRewardType type, ResetCheck due,
                  const ServerTime& clock, bool isWeeklyQuest) {
    if (!record) {
        // MinValue is only a placeholder; the server time replaces it below before the record is
        // cached or queued.
        record = std::make_shared<Model::DB::TimeReward>(platform::EnumToString(type), platform::DateTime::MinValue);
    } else if (!due(clock, record->RewardTime)) {
        return;
    }
    // The new time reaches the cache before the commit, so later checks compare against this
    // reset.
    record->RewardTime = clock.Utc;
    MyInfo::TimeRewards().Set(record->RewardType, record);
    TabulonManager::Instance().AddSetBatch(&batch, record);
    QuestService::RemoveMission(batch, isWeeklyQuest);
}

}  // namespace

std::vector<std::string> QuestService::MakeOpenQuestList() {
    const auto& store = StaticInfo::Instance();
    std::vector<std::string> open;
    CollectOpen(store.DailyQuestInfo.get(), open);
    CollectOpen(store.WeeklyQuestInfo.get(), open);
    return open;
}

// The reference is to the shared static table, so a later clear empties it for the holder as well.
// An empty result is not remembered: with no open exclusive quest, each call builds again.
const ProgressKeyTable& QuestService::GetQuestProgressKeys() {
    if (!QuestProgressKeys.Empty()) return QuestProgressKeys;
    ProgressKeyTable table;
    const auto& missions = StaticInfo::Instance().MissionInfos();
    for (const auto& id : MakeOpenQuestList()) {
        const auto* mission = missions.Find(id);
        if (mission == nullptr) continue;
        // The mission table holds several mission kinds; the cast lets only quests through.
        const auto* quest = dynamic_cast<const ::QuestInfo*>(*mission);
        if (quest == nullptr || !quest->IsExclusive()) continue;
        EventService::AddKey(table, quest->BaseProgressKey, quest->GetProgressKey());
    }
    QuestProgressKeys = std::move(table);
    return QuestProgressKeys;
}

void QuestService::ResetQuest(TabulonBatch& batch, const ServerTime& clock) {
    ResetDailyQuest(batch, MyInfo::GetTimeReward(platform::EnumToString(TimeRewardType::DailyQuest)), clock);
    ResetWeeklyQuest(batch, MyInfo::GetTimeReward(platform::EnumToString(TimeRewardType::WeeklyQuest)), clock);
}

void QuestService::ResetDailyQuest(TabulonBatch& batch, std::shared_ptr<Model::DB::TimeReward> dailyQuestTimeReward,
                                   const ServerTime& clock) {
    ResetWhenDue(batch, std::move(dailyQuestTimeReward), TimeRewardType::DailyQuest, &Lobby::ResetTimeHelper::CheckDailyReset,
                 clock, false);
}

void QuestService::ResetWeeklyQuest(TabulonBatch& batch, std::shared_ptr<Model::DB::TimeReward> weeklyQuestTimeReward,
                                    const ServerTime& clock) {
    ResetWhenDue(batch, std::move(weeklyQuestTimeReward), TimeRewardType::WeeklyQuest,
                 &Lobby::ResetTimeHelper::CheckWeeklyReset, clock, true);
}

void QuestService::RemoveMission(TabulonBatch& batch, bool isWeeklyQuest) {
    // One table serves both periods, so either reset clears it whole and the next
    // GetQuestProgressKeys rebuilds it from the quests open by then.
    QuestProgressKeys.Clear();
    const auto& store = StaticInfo::Instance();
    std::vector<std::string> keys;
    if (isWeeklyQuest) {
        CollectKeys(store.WeeklyQuestInfo.get(), keys);
    } else {
        CollectKeys(store.DailyQuestInfo.get(), keys);
    }
    ProgressService::ResetProgress(batch, keys);
}

}  // namespace QARVO::Server::InternalService
