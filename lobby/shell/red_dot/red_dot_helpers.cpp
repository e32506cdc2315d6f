/*
 * Works out badge counts from the static tables and the player's cached progress, and recounts
 * badges in groups. Quest and event counts look up a progress record by the row's or event's key
 * and treat a missing one as zero. Event counts first pass through RunningEventFor, so an event
 * that is closed or meant for other players gives no badge. The group refreshes go through the
 * manager, which recounts each listed model and updates the badges above it.
 */
#include "lobby/shell/red_dot/red_dot_helpers.h"

#include "app/game_manager.h"
#include "data/static_data/event_info.h"
#include "data/static_data/event_mission_tables.h"
#include "data/static_data/growth_fund_tables.h"
#include "data/store/static_info.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "lobby/shell/red_dot/red_dot_type.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "player/db/account.h"
#include "player/db/auth.h"
#include "player/db/growth_found.h"
#include "player/db/progress.h"
#include "player/my_info/my_info.h"
#include "services/quest/mission_helper.h"

namespace QARVO::Lobby::RedDot {
namespace {

using QARVO::Lobby::Quest::MissionHelper;
using QARVO::Lobby::Quest::QuestCondition;

// A parent may stand before its children in the list: each later child refresh updates the badges
// up the tree again, so the final state is right.
void Refresh(std::initializer_list<RedDotType> types) {
    for (RedDotType type : types) RedDotManager::Instance().RefreshModel(type);
}

const QARVO::Model::DB::Progress* FindProgress(const std::string& key) {
    // The lookup can give no entry or an entry holding a null pointer; both come out as null here.
    const auto* progress = MyInfo::Progresses().Find(key);
    return progress && *progress ? progress->get() : nullptr;
}

uint64_t ProgressValue(const std::string& key) {
    const auto* progress = FindProgress(key);
    return progress ? progress->Value : 0;
}

// Whether some row is reached and not yet rewarded.
template <class TRows>
bool AnyCompletable(const TRows& rows) {
    for (const auto& row : rows) {
        if (row && MissionHelper::GetCondition(*row, ProgressValue(row->GetProgressKey())) == QuestCondition::Completable) return true;
    }
    return false;
}

template <class TKey, class TRow>
bool AnyCompletableIn(const std::unique_ptr<KeyValueInfo<TKey, TRow>>& table) {
    if (!table) return false;
    for (const TRow& row : table->GetList()) {
        // One completable row settles the answer, so the callers show 1 or 0 and not the number of
        // finished quests.
        if (MissionHelper::GetCondition(row, ProgressValue(row.GetProgressKey())) == QuestCondition::Completable) return true;
    }
    return false;
}

// The running event of that id for this player's audience; none outside its window or audience.
const QARVO::StaticData::EventInfo* RunningEventFor(const std::string& eventId) {
    const auto* event = QARVO::StaticData::EventInfo::GetEventInfo(eventId, true, GameManager::Instance().ServerTime().Utc);
    if (!event) return nullptr;
    // A player without an auth record counts as no newcomer, and so is refused events marked
    // Newbie.
    const bool newcomer = MyInfo::Auth() && MyInfo::Auth()->IsNewbee();
    // An event with both flags set is shown to nobody, since each player fails one of the two
    // tests.
    if ((event->Newbie && !newcomer) || (event->NotNewbie && newcomer)) return nullptr;
    return event;
}

}  // namespace

int32_t MissionRedDotHelper::GetMissionRedDotCount(MissionType missionType) {
    // Until this sub-tutorial step is done the quest badges stay at 0, whatever the progress says.
    if (!TutorialManager::CheckSubTutorialDone(SubTutorialType::ContentsOpenQuest, "ContentsOpenQuest_End")) return 0;
    const StaticInfo& info = StaticInfo::Instance();
    switch (missionType) {
        case MissionType::Achievement: return AnyCompletableIn(info.AchievementInfo) ? 1 : 0;
        case MissionType::WeeklyQeust: return AnyCompletableIn(info.WeeklyQuestInfo) ? 1 : 0;
        case MissionType::DailyQuest: return AnyCompletableIn(info.DailyQuestInfo) ? 1 : 0;
        default: return 0;
    }
}

void MissionRedDotHelper::RefreshMissionModels() { Refresh({RedDotType::DailyQuest, RedDotType::WeeklyQuest, RedDotType::AchievementQuest}); }

void MapRedDotHelper::RefreshMapModels() {
    Refresh({RedDotType::DungeonIcon, RedDotType::ChallengeIcon, RedDotType::Challenge_Raid, RedDotType::Challenge_Infinity,
             RedDotType::SanctuaryIcon, RedDotType::RiftIcon});
}

void ShopRedDotHelper::RefreshShopModels() {
    Refresh({RedDotType::SummonIcon, RedDotType::ShopIcon, RedDotType::ExchangeTab, RedDotType::PackageTab});
}

bool GrowthFoundRedDotHelper::CheckCondition(const QARVO::Model::DB::GrowthFound& growthFound, int32_t rewardInfoLevel) {
    const int32_t accountLevel = MyInfo::Account() ? MyInfo::Account()->Level : 0;
    if (accountLevel < rewardInfoLevel) return false;
    // One unclaimed grade is enough. For a row at level 20 and an account at level 25, Common
    // received but Epic not received gives true. A missing account counts as level 0.
    return !growthFound.IsReceived(Grade::Common, rewardInfoLevel) || !growthFound.IsReceived(Grade::Epic, rewardInfoLevel) ||
           !growthFound.IsReceived(Grade::Unique, rewardInfoLevel);
}

int32_t GrowthFoundRedDotHelper::GetRedDotCount(uint8_t page) {
    const auto* stored = MyInfo::GrowthFounds().Find(page);
    // Stands in when the page has no stored record, so reached rows are tested against a newly
    // made one. The reference below may bind to it, so it must stay in scope as long as that
    // reference is used.
    const QARVO::Model::DB::GrowthFound fresh(page);
    const QARVO::Model::DB::GrowthFound& record = stored && *stored ? **stored : fresh;
    const auto* rows = StaticInfo::Instance().GrowthFoundRewardInfoDic().Find(page);
    if (!rows) return 0;
    int32_t count = 0;
    for (const auto& [level, row] : *rows) {
        // A row adds 1 however many of its grades are still open.
        if (row && CheckCondition(record, level)) ++count;
    }
    return count;
}

void GrowthFoundRedDotHelper::RefreshGrowthFoundModels() { Refresh({RedDotType::GrowthFoundPage1}); }

int32_t EventAchievemenRedDotHelper::GetMissionRewardRedDotCount(const std::string& eventId) {
    const auto* event = RunningEventFor(eventId);
    if (!event) return 0;
    const auto* rows = StaticInfo::Instance().EventRewardInfos().Find(event->Key());
    if (!rows) return 0;
    const auto* progress = FindProgress(event->GetProgressKey());
    const uint64_t value = progress ? progress->Value : 0;
    // RewardedValue marks how far rewards have been taken on the same scale as Value, so one
    // number covers all earlier steps.
    const uint64_t rewarded = progress ? progress->RewardedValue : 0;
    int32_t count = 0;
    for (const auto* row : *rows) {
        // Counts the steps above the rewarded mark and up to the current value. With steps 10, 20
        // and 30, a value of 25 and a mark of 10, only step 20 counts. Without a progress record
        // both are 0 and nothing counts.
        if (row && row->ProgressValue > rewarded && row->ProgressValue <= value) ++count;
    }
    return count;
}

int32_t EventAchievemenRedDotHelper::GetMissionRedDotCount(const std::string& eventId) {
    const auto* event = RunningEventFor(eventId);
    if (!event) return 0;
    const auto* rows = StaticInfo::Instance().AchievementEventInfos().Find(event->Key());
    // Here each mission row has its own progress key, unlike the reward steps above, which share
    // the event's single counter.
    return rows && AnyCompletable(*rows) ? 1 : 0;
}

void EventAchievemenRedDotHelper::RefreshnModels() {
    Refresh({RedDotType::Event_AchievementQuest_Tab, RedDotType::Event_AchievementStack_1_Tab, RedDotType::Event_AchievementStack_2_Tab,
             RedDotType::Event_AchievementStack_3_Tab, RedDotType::Event_AchievementStack_4_Tab});
}

void EventDiceMarbleRedDotHelper::RefreshEventDiceMarbleMissionModels() {
    Refresh({RedDotType::EventDiceMarbleList, RedDotType::EventDiceMarbleMission});
}

}  // namespace QARVO::Lobby::RedDot
