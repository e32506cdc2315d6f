/*
 * Runs the daily or weekly quest tab: its countdown, its sorted quest rows and their claims. Init
 * picks the category's design rows and reset record, starts the countdown and hands the quest ids
 * to the list, which builds, sorts and shows the rows. Afterwards events drive it: a reset
 * rebuilds the list if the record's time moved, and a completed mission only recomputes the states
 * of the rows already there. A complete-all leaves through QuestScreenNeighbours and changes no
 * row itself. Init has to come first, since it sets the record key that Refresh reads.
 */
#include "lobby/screens/quest/reset_quest_view.h"

#include <algorithm>

#include "app/game_manager.h"
#include "data/static_data/quest_tables.h"
#include "data/store/static_info.h"
#include "foundation/time/local_time_comparer.h"
#include "lobby/screens/quest/quest_screen_neighbours.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "platform/ui/layout_rebuilder.h"
#include "player/db/time_reward.h"
#include "player/my_info/my_info.h"
#include "ui/rewards/reward_element_helper.h"

namespace QARVO::Lobby::Quest {
namespace {

// Claimable first, then open, locked and claimed; within a state by display order.
void SortByStateAndOrder(std::vector<QuestData<::QuestInfo>>& rows) {
    // The condition is compared by its enum value, so the order of the enumerators is the order on
    // screen. Rows in the same state with display orders 5 and 2 come out as 2, 5; rows equal in
    // both keep their places, so a refresh does not shuffle them.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a.QuestCondition != b.QuestCondition) return a.QuestCondition < b.QuestCondition;
        return a.DisplayOrder < b.DisplayOrder;
    });
}

}  // namespace

void ResetQuestCellView::ShowDetails(const QuestData<::QuestInfo>& data) {
    QARVO::Common::UI::RewardElementHelper::SetRewardElements(data.Info->FixedRewardInfo, _rewardElements, true, false, true);
    const bool completed = data.IsCompleted();
    for (const auto& cell : _rewardElements) {
        // Called with false as well, so that a cell given another row drops the mark of the one
        // before.
        if (auto* element = cell.Get()) element->SetReceived(completed);
    }
    // Runs after the rewards are filled in, so the content is measured with this row's elements.
    if (platform::RectTransform* content = _contentRect.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

void QuestListView::Start() {
    if (UI::QvButton* button = _confirmAll.Get()) button->onClick.AddListener([this] { OnClick_CompleteAll(); });
}

void QuestListView::Init(const std::vector<std::string>& questIds) {
    _listViewDatas.clear();
    const auto& quests = StaticInfo::Instance().ResetQuestInfos();
    for (const std::string& id : questIds) {
        const ::QuestInfo* const* quest = quests.Find(id);
        // Find answers a pointer to a stored pointer, so both levels are checked. An unknown id is
        // skipped, and the list may be shorter than questIds.
        if (!quest || !*quest) continue;
        _listViewDatas.push_back(QuestData<::QuestInfo>::Of(**quest, (*quest)->DisplayOrder));
    }
    SortAndShow();
}

void QuestListView::Refresh() {
    // Set before the reload, so rows the player already sees do not play their entrance again.
    SetFadeIn(false);
    // Only the state is recomputed from the current progress; the set of rows stays as Init built
    // it.
    for (auto& row : _listViewDatas) row.QuestCondition = MissionHelper::GetCondition(*row.Info, ProgressValueOf(row.ProgressKey()));
    SortAndShow();
}

void QuestListView::SortAndShow() {
    // Sorting comes before the reload because the cells are addressed by index in this vector. An
    // empty list leaves the complete-all button disabled.
    SortByStateAndOrder(_listViewDatas);
    Reload();
    const bool anyCompletable = std::any_of(_listViewDatas.begin(), _listViewDatas.end(), [](const auto& row) { return row.IsCompletable(); });
    if (UI::QvButton* button = _confirmAll.Get()) button->SetEnable(anyCompletable);
}

void QuestListView::OnClick_CompleteAll() {
    std::vector<std::string> ids;
    // Reads the states as of the last Init or Refresh. The rows stay unchanged until a completion
    // event brings a Refresh.
    for (const auto& row : _listViewDatas) {
        if (row.IsCompletable()) ids.push_back(row.Info->Key());
    }
    QuestScreenNeighbours::RequestCompleteAllMission(ids);
}

platform::RectTransform* QuestListView::JumpToCanComplete() {
    const auto row = std::find_if(_listViewDatas.begin(), _listViewDatas.end(), [](const Row& r) { return r.IsCompletable(); });
    platform::VirtualList* scroller = _scroller.Get();
    if (row == _listViewDatas.end() || !scroller) return nullptr;
    const int dataIndex = static_cast<int>(row - _listViewDatas.begin());
    // The jump comes before the lookup, since a row outside the visible range may have no cell. A
    // null cell passes through the cast as null and ends in a nullptr answer.
    scroller->JumpToDataIndex(dataIndex);
    auto* cell = dynamic_cast<ResetQuestCellView*>(scroller->GetCellViewAtDataIndex(dataIndex));
    UI::QvButton* button = cell ? cell->RewardButton() : nullptr;
    return button ? button->Owner().GetComponent<platform::RectTransform>() : nullptr;
}

const QARVO::EventDisp::EventHandlerList& ResetQuestView::Handlers() const {
    using namespace QARVO::EventDisp;
    // One table serves every instance, so the handlers receive the view as `self` and capture
    // nothing. A completion without an id still refreshes the list.
    static const EventHandlerList handlers =
        EventHandlerList()
            .On(EventDpType::OnResetQuest, [](ResetQuestView& self, std::shared_ptr<EventParamType>) { self.Refresh(); })
            .On(EventDpType::OnCompleteMission,
                [](ResetQuestView& self, std::optional<std::string> id) { self.OnCompleteQuest(id.value_or(std::string())); });
    return handlers;
}

void ResetQuestView::Init() {
    // Any category but Weekly is handled as daily, here, in the choice of table and in the
    // countdown rule.
    _timeRewardKey = _questCategory == ::QuestCategoryType::Weekly ? "WeeklyQuest" : "DailyQuest";
    const auto record = MyInfo::GetTimeReward(_timeRewardKey);
    // Without a record the countdown starts from the server's present time; a record that appears
    // later with another time makes Refresh rebuild.
    _rewardTime = record ? record->RewardTime : GameManager::Instance().ServerTime().Utc;
    StartCountdown();
    _questInfos.clear();
    StaticInfo& store = StaticInfo::Instance();
    if (_questCategory == ::QuestCategoryType::Weekly) {
        if (store.WeeklyQuestInfo) {
            // Keeps pointers into the design table, which therefore has to outlive this view's use
            // of them.
            for (const ::WeeklyQuestInfo& row : store.WeeklyQuestInfo->GetList()) _questInfos.push_back(&row);
        }
    } else if (store.DailyQuestInfo) {
        for (const ::DailyQuestInfo& row : store.DailyQuestInfo->GetList()) _questInfos.push_back(&row);
    }
    if (QuestListView* list = _questListView.Get()) list->Init(QuestIds());
    if (platform::RectTransform* rect = _timerRect.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void ResetQuestView::StartCountdown() {
    const platform::TimeSpan offset = GameManager::Instance().ServerTime().Offset;
    const LocalTimeComparer rule = _questCategory == ::QuestCategoryType::Weekly ? LocalTimeComparer(offset, platform::DayOfWeek::Monday, 0)
                                                                                 : LocalTimeComparer(offset, 0);
    // Counted from the last recorded reset, not from now. The extra second puts the end just past
    // the boundary: a reset at 00:00:00 gives 00:00:01.
    _nextResetTime = rule.GetNextResetUTCTime(_rewardTime).AddSeconds(1);
    if (UI::RemainTimer* timer = _remainTimer.Get()) timer->SetData(_nextResetTime, {}, {}, true);
}

std::vector<std::string> ResetQuestView::QuestIds() const {
    std::vector<std::string> ids;
    for (const ::QuestInfo* quest : _questInfos) ids.push_back(quest->Key());
    return ids;
}

void ResetQuestView::Refresh() {
    const auto record = MyInfo::GetTimeReward(_timeRewardKey);
    // The reset event names no category, so each view compares its own record. A weekly view whose
    // record did not move returns here and keeps its rows.
    if (!record || record->RewardTime == _rewardTime) return;
    _rewardTime = record->RewardTime;
    StartCountdown();
    // The quests are those Init collected; passing their ids again rebuilds the rows with their
    // new states.
    if (QuestListView* list = _questListView.Get()) list->Init(QuestIds());
    if (platform::RectTransform* rect = _timerRect.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void ResetQuestView::OnCompleteQuest(const std::string& missionId) {
    // Refreshes for any id, before the lookup, so a mission from outside this tab also updates the
    // rows. Only a daily quest of this view goes on to the season pass icon.
    if (QuestListView* list = _questListView.Get()) list->Refresh();
    const auto quest = std::find_if(_questInfos.begin(), _questInfos.end(), [&](const ::QuestInfo* q) { return q->Key() == missionId; });
    if (quest == _questInfos.end()) return;
    if ((*quest)->Type == ::MissionType::DailyQuest) RedDot::RedDotManager::Instance().RefreshModel(RedDot::RedDotType::SeasonPassIcon);
}

}  // namespace QARVO::Lobby::Quest
