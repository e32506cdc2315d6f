/*
 * Pays for finished missions, guide steps, raid quests, event quests and event rewards, and runs
 * the quest reset. A progress counter holds two numbers: the value reached and the value already
 * claimed. A claim compares the row's target with both, then collects the claim mark, the reward
 * and further progress in one batch. `Execute` has to follow the last change added to its
 * `LogAndProgress` and precede the commit. The commit is awaited through `CommitSettled`, so a
 * failed one does not throw out of these methods.
 */
#include "services/quest/mission_service.h"

#include <memory>

#include "cloud/tabulon_batch.h"
#include "cloud/tabulon_manager.h"
#include "data/static_data/event_info.h"
#include "data/static_data/event_mission_tables.h"
#include "data/static_data/fixed_reward_info.h"
#include "data/static_data/quest_tables.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "player/db/error_code.h"
#include "player/db/progress.h"
#include "player/db/progress_helper.h"
#include "player/my_info/my_info.h"
#include "services/internal/event_service.h"
#include "services/internal/progress_key.h"
#include "services/internal/reward_service.h"
#include "services/neighbours/commit_settled.h"
#include "services/neighbours/service_neighbours.h"
#include "services/quest/mission_helper.h"
#include "services/quest/quest_service.h"

namespace QARVO::Server::Service {
namespace {

using EventDisp::EventDispatcher;
using EventDisp::EventDpType;
using InternalService::LogAndProgress;
using InternalService::RewardService;
using Lobby::Quest::MissionHelper;
using Lobby::Quest::QuestCondition;

constexpr RewardPopupStyle kClaimPopup{false, false, true};
// The counter under this key holds the number of the current guide step as its value, not an
// amount of work done.
constexpr std::string_view kGuideStepKey = "GuideQuest";

const std::shared_ptr<Model::DB::Progress> Counter(const std::string& key) { return MyInfo::Progresses().Get(key); }

// A missing counter and a counter at 0 both read as 0 here; callers that must tell them apart also
// test `Counter`.
uint64_t ValueOf(const std::string& key) {
    const auto counter = Counter(key);
    return counter ? counter->Value : 0;
}

uint64_t RewardedOf(const std::string& key) {
    const auto counter = Counter(key);
    return counter ? counter->RewardedValue : 0;
}

// Raises the counter's claimed value to `target`.
void MarkClaimed(const std::string& key, uint64_t target, LogAndProgress& logAndProgress) {
    // The change is passed on as a difference: target 30 with 10 claimed adds 20. A target at or
    // below the claimed value is left out, because the unsigned subtraction would wrap to a huge
    // number.
    const uint64_t rewarded = RewardedOf(key);
    if (target > rewarded) logAndProgress.AddChangeRewardValue(key, target - rewarded);
}

InternalService::RewardService::Bundle Grant(TabulonBatch& batch, const ServerTime& clock, const StaticData::FixedRewardInfo* reward,
                                             LogAndProgress& logAndProgress) {
    return RewardService::RewardRewardInfo(batch, clock, reward, nullptr, 1, ReasonType::Mission, logAndProgress, true);
}

void ShowClaim(const InternalService::RewardService::Bundle& granted) {
    // The claim-all methods pass a total that exists even when nothing was paid; the empty test
    // keeps a blank popup from showing.
    if (granted && !granted->IsEmpty()) ServiceNeighbours::RewardPopup(granted, kClaimPopup);
}

}  // namespace

uint64_t MissionService::CurrentGuideStep() {
    const auto counter = Counter(std::string(kGuideStepKey));
    // Without a counter the player is on step 1, not step 0. `CompleteGuideMission` has to allow
    // for this when it moves the counter.
    return counter ? counter->Value : 1;
}

platform::Task<void> MissionService::CompleteMission(std::string missionId) {
    const auto* found = StaticInfo::Instance().MissionInfos().Find(missionId);
    // Covers both an id with no entry and an entry that holds no row.
    if (found == nullptr || *found == nullptr) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NoData), "CompleteMission() => Not Exist Mission Data");
        co_return;
    }
    const auto& quest = **found;
    const std::string key = quest.GetProgressKey();
    // Comes before the count test, so a second claim is reported as AlreadyProcessed and not as
    // NotEnough.
    if (Model::DB::ProgressHelper::IsRewarded(key, quest.Count)) {
        ErrorLog(static_cast<int32_t>(ErrorCode::AlreadyProcessed), "CompleteMission() => AlreadyComplete Mission.");
        co_return;
    }
    // The counter is tested by itself because a row with a target of 0 would otherwise pass
    // without one, 0 not being less than 0.
    if (!Counter(key) || ValueOf(key) < quest.Count) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NotEnough), "CompleteMission() => NotEnough Condition.");
        co_return;
    }
    auto batch = TabulonManager::Instance().GetBatch();
    LogAndProgress logAndProgress;
    // Marks the target, not the value reached: with a target of 10 and a value of 15 the claimed
    // value goes up to 10, leaving the rest for a higher target on the same counter.
    MarkClaimed(key, quest.Count, logAndProgress);
    logAndProgress.AddChangeProgress(ProgressKey::Complete_Quest, 1);
    ShowClaim(Grant(batch, clock_, quest.FixedRewardInfo, logAndProgress));
    logAndProgress.Execute(batch, clock_);
    EventDispatcher::Instance().SendMessage(EventDpType::OnCompleteMission, missionId);
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

platform::Task<void> MissionService::CompleteAllMission(std::vector<std::string> missionIds) {
    // Also guards the `front()` call further down, which needs at least one id.
    if (missionIds.empty()) co_return;
    auto batch = TabulonManager::Instance().GetBatch();
    LogAndProgress logAndProgress;
    // Collects what each mission granted, so the player sees one popup for the whole claim.
    auto total = std::make_shared<StaticData::RewardInfo>();
    for (const auto& id : missionIds) {
        const auto* found = StaticInfo::Instance().MissionInfos().Find(id);
        // An unknown id, like a mission that is not completable, is passed over without a log, and
        // the remaining ids are still handled.
        if (found == nullptr || *found == nullptr) continue;
        const auto& quest = **found;
        const std::string key = quest.GetProgressKey();
        if (MissionHelper::GetCondition(quest, ValueOf(key)) != QuestCondition::Completable) continue;
        MarkClaimed(key, quest.Count, logAndProgress);
        logAndProgress.AddChangeProgress(ProgressKey::Complete_Quest, 1);
        if (const auto granted = Grant(batch, clock_, quest.FixedRewardInfo, logAndProgress)) total->Merge(*granted, true);
    }
    ShowClaim(total);
    logAndProgress.Execute(batch, clock_);
    // Names the first id asked for, whether or not that mission was among those paid.
    EventDispatcher::Instance().SendMessage(EventDpType::OnCompleteMission, missionIds.front());
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

platform::Task<void> MissionService::CompleteAllMission(::MissionType missionType) {
    const auto& store = StaticInfo::Instance();
    std::vector<const ::QuestInfo*> rows;
    // A table that is not loaded adds no rows. The collected pointers are borrowed from the
    // tables, and they are used only before this coroutine's first await.
    const auto gather = [&rows](const auto& table) {
        if (!table) return;
        for (const auto& [key, row] : table->GetInfos()) rows.push_back(row.get());
    };
    // Any other mission type leaves `rows` empty: no popup is shown, while the event and the
    // commit still follow.
    if (missionType == ::MissionType::DailyQuest) gather(store.DailyQuestInfo);
    if (missionType == ::MissionType::WeeklyQeust) gather(store.WeeklyQuestInfo);
    if (missionType == ::MissionType::Achievement) gather(store.AchievementInfo);
    auto batch = TabulonManager::Instance().GetBatch();
    auto total = std::make_shared<StaticData::RewardInfo>();
    std::string lastClaimed;
    for (const auto* quest : rows) {
        const std::string key = quest->GetProgressKey();
        if (MissionHelper::GetCondition(*quest, ValueOf(key)) != QuestCondition::Completable) continue;
        // Each row gets its own `LogAndProgress`, executed before the next row's counter is read,
        // so two rows on one counter are handled one after the other and not from the same
        // reading.
        LogAndProgress logAndProgress;
        MarkClaimed(key, quest->Count, logAndProgress);
        if (const auto granted = Grant(batch, clock_, quest->FixedRewardInfo, logAndProgress)) total->Merge(*granted, true);
        logAndProgress.Execute(batch, clock_);
        lastClaimed = quest->Key();
    }
    ShowClaim(total);
    EventDispatcher::Instance().SendMessage(EventDpType::OnCompleteMission, lastClaimed);
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

platform::Task<void> MissionService::CompleteGuideMission(const ::GuideQuestInfo* questInfo) {
    if (questInfo == nullptr) co_return;
    // Only the row keyed with this number can be paid: on step 3 that is "Guide_3", so a second
    // request for "Guide_2" is refused.
    const uint64_t step = CurrentGuideStep();
    const std::string key = questInfo->GetProgressKey();
    // A repeated or stale request must not grant again or skip a step.
    if (questInfo->Key() != "Guide_" + std::to_string(step) || !Counter(key) || ValueOf(key) < questInfo->Count) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NotEnough), "CompleteGuideMission() => NotEnough Condition.");
        co_return;
    }
    auto batch = TabulonManager::Instance().GetBatch();
    LogAndProgress logAndProgress;
    const std::string stepKey(kGuideStepKey);
    // Brings the counter to `step + 1` whether or not it exists. With a stored value of 5 the step
    // is 5 and 1 is added; without a counter the step is 1 but the value is 0, so 2 is added and
    // the next step is 2.
    logAndProgress.AddChangeProgress(stepKey, step + 1 - ValueOf(stepKey));
    // Adds one claimed step. The quest's own counter is not marked as claimed; moving to the next
    // step is what stops a repeat.
    logAndProgress.AddChangeRewardValue(stepKey, 1);
    ShowClaim(Grant(batch, clock_, questInfo->FixedRewardInfo, logAndProgress));
    logAndProgress.Execute(batch, clock_);
    EventDispatcher::Instance().SendMessage(EventDpType::OnCompleteMission, questInfo->Key());
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

platform::Task<void> MissionService::CompleteRaidMission(const ::RaidQuestInfo* questInfo) {
    if (questInfo == nullptr) co_return;
    const std::string key = questInfo->GetProgressKey();
    if (Model::DB::ProgressHelper::IsRewarded(key, questInfo->Count)) {
        ErrorLog(static_cast<int32_t>(ErrorCode::AlreadyProcessed), "CompleteRaidMission() => AlreadyComplete Mission.");
        co_return;
    }
    const uint64_t value = ValueOf(key);
    // A value of 0 is refused even for a target of 0, which also covers a missing counter.
    if (value == 0 || value < questInfo->Count) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NotEnough), "CompleteRaidMission() => NotEnough Condition.");
        co_return;
    }
    auto batch = TabulonManager::Instance().GetBatch();
    LogAndProgress logAndProgress;
    // No Complete_Quest progress is added here, unlike in `CompleteMission`; the same holds for
    // guide and event claims.
    MarkClaimed(key, questInfo->Count, logAndProgress);
    ShowClaim(Grant(batch, clock_, questInfo->FixedRewardInfo, logAndProgress));
    logAndProgress.Execute(batch, clock_);
    EventDispatcher::Instance().SendMessage(EventDpType::OnCompleteMission, questInfo->Key());
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

platform::Task<void> MissionService::CompleteEventMission(const StaticData::QuestEventInfo* questInfo) {
    if (questInfo == nullptr) co_return;
    const auto& events = StaticInfo::Instance().EventInfo;
    // The event row is needed for its counter key, so a quest whose event is not in the table ends
    // here. The refusals in this method are silent, with no error logged.
    const auto* eventInfo = events ? (*events)[questInfo->EventId] : nullptr;
    if (eventInfo == nullptr) co_return;
    const std::string key = questInfo->GetProgressKey();
    if (Model::DB::ProgressHelper::IsRewarded(key, questInfo->Count)) co_return;
    if (!Counter(key) || ValueOf(key) < questInfo->Count) co_return;
    auto batch = TabulonManager::Instance().GetBatch();
    LogAndProgress logAndProgress;
    // Feeds the event's own counter, the one `CompleteEventReward` tests. Two quests worth 10 and
    // 20 add 30 to it, enough for an event reward set at 30.
    logAndProgress.AddChangeProgress(eventInfo->GetProgressKey(), questInfo->EventProgressCount);
    MarkClaimed(key, questInfo->Count, logAndProgress);
    ShowClaim(Grant(batch, clock_, questInfo->FixedRewardInfo, logAndProgress));
    logAndProgress.Execute(batch, clock_);
    EventDispatcher::Instance().SendMessage(EventDpType::OnCompleteEventMission, questInfo->Key());
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

platform::Task<void> MissionService::CompleteEventReward(const StaticData::EventRewardInfo* eventRewardInfo) {
    if (eventRewardInfo == nullptr) co_return;
    const auto& events = StaticInfo::Instance().EventInfo;
    const auto* eventInfo = events ? (*events)[eventRewardInfo->EventId] : nullptr;
    if (eventInfo == nullptr) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NoData), "CompleteEventReward() => Not Exist eventInfo");
        co_return;
    }
    // The counter belongs to the event, not to the reward row, so the rewards of one event share
    // it and differ in their ProgressValue.
    const std::string key = eventInfo->GetProgressKey();
    if (Model::DB::ProgressHelper::IsRewarded(key, eventRewardInfo->ProgressValue)) {
        ErrorLog(static_cast<int32_t>(ErrorCode::AlreadyProcessed), "CompleteEventReward() => AlreadyComplete Mission.");
        co_return;
    }
    if (!Counter(key) || ValueOf(key) < eventRewardInfo->ProgressValue) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NotEnough), "CompleteEventReward() => NotEnough Condition.");
        co_return;
    }
    auto batch = TabulonManager::Instance().GetBatch();
    LogAndProgress logAndProgress;
    // After a reward at 10 has been claimed, one at 30 adds 20 to the claimed value.
    MarkClaimed(key, eventRewardInfo->ProgressValue, logAndProgress);
    ShowClaim(Grant(batch, clock_, eventRewardInfo->FixedRewardInfo, logAndProgress));
    logAndProgress.Execute(batch, clock_);
    EventDispatcher::Instance().SendMessage(EventDpType::OnCompleteEventMission, std::string());
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

// Does not test whether a reset is due; the caller or the called services must decide that. One
// batch takes the quest, event, daily and weekly resets, so they reach the store through a single
// commit.
platform::Task<void> MissionService::ResetQuest() {
    auto batch = TabulonManager::Instance().GetBatch();
    InternalService::QuestService::ResetQuest(batch, clock_);
    InternalService::EventService::ResetEventProgress(batch, clock_);
    EventDispatcher::Instance().SendMessage(EventDpType::OnResetQuest);
    timeRewards_.ResetDailyTimeReward(batch);
    timeRewards_.ResetWeeklyTimeReward(batch);
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

}  // namespace QARVO::Server::Service
