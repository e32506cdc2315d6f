/*
 * Declares the leaderboard popup, which callers open through the static Show and which then runs
 * on events and tab clicks. Its widgets are references bound by name from the template in
 * DeclareFields, and _rankingType records the board they show.
 */
#pragma once

#include <vector>

#include "lobby/screens/social/ranking/ranking_widgets.h"
#include "platform/scene/frame_routine.h"
#include "ui/message_box/desc_tooltip.h"
#include "ui/popup/base_popup.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Ranking {

// The weekly leaderboards: a tab per board and, for the shown board, the current list, the place
// rewards and last season's winners. Every opening also asks for last season's reward mails.
class RankingPopup : public UI::BasePopup {
public:
    // The same text is the name under which RegisterSocialComponentTypes registers this class.
    static constexpr const char* Path = "RankingPopup";
    static constexpr double kFocusSeconds = 0.3;

    static void Show(RankingType rankingType);

    // Expects to run once per opening, before any tab can be clicked; switching boards afterwards
    // is SetData's work.
    void Init(RankingType rankingType);
    void SetData(RankingType rankingType);
    void OnClick_ViewTab(RankingType rankingType);
    void OnGetRankingModels(const AbstractRankingView::Entries& entries);
    void OnGetRankingReward();

    RankingType ShownType() const { return _rankingType; }
    RankingViewController* Controller() const { return _rankingViewController.Get(); }
    // Gives null for an index past the last tab as well as for an unbound reference.
    RankingTypeTab* Tab(size_t i) const { return i < _tabButtons.size() ? _tabButtons[i].Get() : nullptr; }
    QvText* TitleText() const { return _titleText.Get(); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override;
    void OnClose() override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        // The strings must match the template's field names. The tooltip and the focus image are
        // not marked as required, and the code that uses them copes with their absence.
        fields.Reference("_tooltipButton", &RankingPopup::_tooltipButton)
            .Reference("_descTooltip", &RankingPopup::_descTooltip)
            .Reference("_tabFocus", &RankingPopup::_tabFocus)
            .ReferenceList("_tabButtons", &RankingPopup::_tabButtons, platform::Need::Required)
            .Reference("_rankingViewController", &RankingPopup::_rankingViewController, platform::Need::Required)
            .Reference("_titleText", &RankingPopup::_titleText, platform::Need::Required);
    }

protected:
    void Start() override;

private:
    static platform::Task<void> Open(RankingType rankingType);
    platform::FrameRoutine HighlightTabs();

    platform::Ref<platform::Button> _tooltipButton;
    platform::Ref<UI::DescTooltip> _descTooltip;
    platform::Ref<platform::SceneObject> _tabFocus;
    std::vector<platform::Ref<RankingTypeTab>> _tabButtons;
    platform::Ref<RankingViewController> _rankingViewController;
    platform::Ref<QvText> _titleText;
    // A starting value only: Init replaces it through SetData.
    RankingType _rankingType = RankingType::BattlePower;
};

}  // namespace QARVO::Lobby::Ranking
