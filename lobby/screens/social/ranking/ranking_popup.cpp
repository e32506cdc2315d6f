/*
 * Opens the weekly leaderboard popup on a given board and keeps the tabs, the title and the view
 * controller on that board. Init wires the tabs and the controller, then SetData picks the board;
 * later tab clicks end in SetData too. A requested list does not come back to its caller: it
 * arrives as an event and goes to whichever view is selected at that moment. The tab highlight and
 * the repeated-click check both read _rankingType.
 */
#include "lobby/screens/social/ranking/ranking_popup.h"

#include "app/services/service_manager.h"
#include "foundation/event_disp/params/social_params.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"
#include "player/my_info/my_info.h"
#include "ui/lobby_common/system_message_panel.h"
#include "ui/network_lock.h"
#include "ui/popup/popup_opening.h"

namespace QARVO::Lobby::Ranking {

void RankingPopup::Show(RankingType rankingType) { platform::FireAndForget(Open(rankingType), "ranking popup"); }

platform::Task<void> RankingPopup::Open(RankingType rankingType) {
    // The board is captured by value, since the popup may be filled after this call has returned.
    return UI::OpenPopup<RankingPopup>(Path, {.fill = [rankingType](RankingPopup& popup) { popup.Init(rankingType); }});
}

const QARVO::EventDisp::EventHandlerList& RankingPopup::Handlers() const {
    using namespace QARVO::EventDisp;
    // Built on first use and shared by every popup of this class, so the handlers take the popup
    // as `self` instead of capturing one. The base popup's handlers stay in the list.
    static const EventHandlerList handlers =
        EventHandlerList(BasePopup::Handlers())
            .On(EventDpType::OnGetRankingModels,
                [](RankingPopup& self, std::shared_ptr<OnGetRankingModelsParam> param) {
                    // An event without a parameter counts as an empty list.
                    self.OnGetRankingModels(param ? param->RankingModels : AbstractRankingView::Entries());
                })
            .On(EventDpType::OnGetRankingReward, [](RankingPopup& self, std::shared_ptr<EventParamType>) { self.OnGetRankingReward(); });
    return handlers;
}

void RankingPopup::Start() {
    if (platform::Button* button = _tooltipButton.Get()) {
        button->onClick.AddListener([this] {
            if (UI::DescTooltip* tooltip = _descTooltip.Get()) tooltip->SetActive(true);
        });
    }
}

void RankingPopup::OnClose() {
    if (platform::Button* button = _tooltipButton.Get()) button->onClick.RemoveAllListeners();
    BasePopup::OnClose();
}

void RankingPopup::Init(RankingType rankingType) {
    for (const auto& ref : _tabButtons) {
        if (RankingTypeTab* tab = ref.Get()) tab->Init([this](RankingType type) { OnClick_ViewTab(type); });
    }
    if (RankingViewController* controller = _rankingViewController.Get()) controller->Init();
    // Called directly, not through OnClick_ViewTab: _rankingType starts as BattlePower, so opening
    // on that board would look like a repeated click and load nothing. The controller must have
    // had its Init by now.
    SetData(rankingType);
    auto* services = ServiceManager::Instance().Player.get();
    if (services) platform::FireAndForget(services->Ranking.RewardLastSeason(), "last season's ranking rewards");
}

void RankingPopup::SetData(RankingType rankingType) {
    // Set before the routine starts, because HighlightTabs compares the tabs with this field and
    // not with an argument.
    _rankingType = rankingType;
    StartRoutine([this]() -> platform::FrameRoutine { return HighlightTabs(); });
    if (QvText* title = _titleText.Get()) title->SetLocale(CodeLocale::Service_UI_Ranking_Season, {MyInfo::WeeklyRankingSeason()});
    if (RankingViewController* controller = _rankingViewController.Get()) controller->SetData(rankingType, RankingViewType::Ranking);
}

void RankingPopup::OnClick_ViewTab(RankingType rankingType) {
    if (rankingType == _rankingType) return;
    SetData(rankingType);
}

platform::FrameRoutine RankingPopup::HighlightTabs() {
    for (const auto& ref : _tabButtons) {
        RankingTypeTab* tab = ref.Get();
        if (!tab) continue;
        if (tab->Type() != _rankingType) {
            tab->Deselect();
            continue;
        }
        tab->Select();
        // The tab's position is read a frame after its selection, so both references are fetched
        // again in case an object went away meanwhile. Only y moves: a focus at (10, 0) and a tab
        // at y -120 give (10, -120).
        co_yield platform::WaitNextFrame{};
        // The focus image sits beside the board tabs, under the same parent, and slides along their column.
        auto* focus = _tabFocus.Get() ? _tabFocus.Get()->GetComponent<platform::RectTransform>() : nullptr;
        const auto* target = ref.Get() ? ref.Get()->Owner().GetComponent<platform::RectTransform>() : nullptr;
        if (focus && target) platform::AnchorPosTo(*focus, {focus->AnchoredPosition().x, target->AnchoredPosition().y}, kFocusSeconds);
    }
}

void RankingPopup::OnGetRankingModels(const AbstractRankingView::Entries& entries) {
    if (RankingViewController* controller = _rankingViewController.Get()) {
        if (AbstractRankingView* view = controller->SelectedView()) view->RefreshData(entries);
    }
    // Ends the lock that RankingView::Refresh put up, and runs even when no view takes the list.
    NetworkLock::Close();
}

void RankingPopup::OnGetRankingReward() {
    if (Common::SystemMessagePanel* toast = Common::SystemMessagePanel::Instance()) toast->PushMessage(CodeLocale::Service_UI_Ranking_Reward);
    RedDot::RedDotManager::Instance().RefreshModel(RedDot::RedDotType::MailIcon);
}

}  // namespace QARVO::Lobby::Ranking
