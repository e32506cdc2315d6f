/*
 * Fills the achievement tab. The view passes Init on to its list, which turns the achievement
 * table into sorted rows and reloads the cells; each cell adds tier number and reward to what the
 * shared row cell draws. A completed mission arrives through Handlers and OnCompleteQuest and ends
 * in the list's Refresh.
 */
#include "lobby/screens/quest/achievement_view.h"

#include <algorithm>

#include "data/store/static_info.h"
#include "foundation/locale/locale_manager.h"
#include "lobby/screens/quest/quest_screen_neighbours.h"
#include "lobby/screens/quest/quest_tiers.h"
#include "ui/rewards/reward_element_helper.h"

namespace QARVO::Lobby::Quest {

void AchievementCellView::OnDestroy() { UnwireButtons(); }

void AchievementCellView::ShowName(const ::AchievementInfo& info) {
    // The finished string is built here, so it goes in by SetText; the base ShowName hands over
    // the locale key instead.
    if (QvText* name = _missionName.Get()) name->SetText(LocaleManager::Instance().Get(info.GetName()) + "." + TierSuffix(info.Key()));
}

void AchievementCellView::ShowDetails(const QuestData<::AchievementInfo>& data) {
    if (auto* reward = _rewardElement.Get()) {
        QARVO::Common::UI::RewardElementHelper::SetRewardElementOnce(data.Info->FixedRewardInfo, *reward, true, false);
        reward->SetReceived(data.IsCompleted());
    }
}

void AchievementListView::Start() {
    if (UI::QvButton* button = _confirmAll.Get()) button->onClick.AddListener([this] { OnClick_CompleteAll(); });
}

void AchievementListView::Init(const std::vector<std::string>&) {
    std::vector<const ::AchievementInfo*> rows;
    if (const auto& table = StaticInfo::Instance().AchievementInfo) {
        // Keeps the address of the table's own row, so the loop variable has to stay a reference.
        for (const ::AchievementInfo& row : table->GetList()) rows.push_back(&row);
    }
    _listViewDatas = LowestUnclaimedTiers<::AchievementInfo>(rows);
    // Lower condition values come first. Within one condition the larger raw counter wins whatever
    // the targets are, so 40 of 100 stands before 9 of 10; full ties keep their order.
    std::stable_sort(_listViewDatas.begin(), _listViewDatas.end(), [](const auto& a, const auto& b) {
        if (a.QuestCondition != b.QuestCondition) return a.QuestCondition < b.QuestCondition;
        return a.ProgressValue > b.ProgressValue;
    });
    Reload();
    // An empty list gives false, which switches the button off.
    const bool anyCompletable = std::any_of(_listViewDatas.begin(), _listViewDatas.end(), [](const auto& row) { return row.IsCompletable(); });
    if (UI::QvButton* button = _confirmAll.Get()) button->SetEnable(anyCompletable);
}

void AchievementListView::Refresh(const std::string& achievementId) {
    const bool listed = std::any_of(_listViewDatas.begin(), _listViewDatas.end(), [&](const auto& row) { return row.Info->Key() == achievementId; });
    if (!listed) return;
    // Set ahead of Init, since Init ends in the Reload that this setting is meant for.
    SetFadeIn(false);
    Init();
}

void AchievementListView::OnClick_CompleteAll() {
    std::vector<std::string> ids;
    for (const auto& row : _listViewDatas) {
        if (row.IsCompletable()) ids.push_back(row.Info->Key());
    }
    QuestScreenNeighbours::RequestCompleteAllMission(ids);
}

void AchievementView::Init() {
    if (AchievementListView* list = _achievementListView.Get()) list->Init();
}

void AchievementView::OnCompleteQuest(const std::string& missionId) {
    if (AchievementListView* list = _achievementListView.Get()) list->Refresh(missionId);
}

const QARVO::EventDisp::EventHandlerList& AchievementView::Handlers() const {
    using namespace QARVO::EventDisp;
    // Built once and shared by all views, which is why the handler gets the view as an argument
    // and captures nothing.
    static const EventHandlerList handlers = EventHandlerList().On(
        EventDpType::OnCompleteMission, [](AchievementView& self, std::optional<std::string> id) { self.OnCompleteQuest(id.value_or(std::string())); });
    return handlers;
}

}  // namespace QARVO::Lobby::Quest
