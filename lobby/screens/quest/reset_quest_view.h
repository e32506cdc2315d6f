#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/static_data/mission_info.h"
#include "lobby/screens/quest/abstract_quest_list_view.h"
#include "lobby/screens/quest/abstract_quest_view.h"
#include "lobby/screens/quest/quest_row_cell_view.h"
#include "platform/datetime/date_time.h"
#include "ui/rewards/reward_element.h"
#include "ui/visual/remain_timer.h"

namespace QARVO::Lobby::Quest {

// A daily or weekly quest: name, bar, progress, every reward, and a claim or shortcut button.
class ResetQuestCellView : public QuestRowCellView<::QuestInfo> {
public:
    ResetQuestCellView() : QuestRowCellView({.count = CountText::Plain, .claimOnlyWhenCompletable = true, .shortcutWhenOpenAlways = false}) {}

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareWidgetFields(fields);
        fields.ReferenceList("_rewardElements", &ResetQuestCellView::_rewardElements, platform::Need::Required)
            .Reference("_contentRect", &ResetQuestCellView::_contentRect);
    }

protected:
    void ShowDetails(const QuestData<::QuestInfo>& data) override;

private:
    std::vector<platform::Ref<QARVO::Common::UI::RewardElement>> _rewardElements;
    platform::Ref<platform::RectTransform> _contentRect;
};

// The quests of one reset category: claimable first, then by display order; complete-all claims
// the claimable ones shown.
class QuestListView : public AbstractQuestListView<::QuestInfo> {
public:
    void Init(const std::vector<std::string>& questIds);
    void Refresh();
    void OnClick_CompleteAll();
    // Scrolls at once so that the first claimable row stands at the start, and answers the transform of
    // its claim button; nullptr when no row is claimable or no cell shows it.
    platform::RectTransform* JumpToCanComplete();

    UI::QvButton* ConfirmAll() const { return _confirmAll.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareListFields(fields);
        fields.Reference("_cellTemplate", &QuestListView::_cellTemplate, platform::Need::Required)
            .Reference("_confirmAll", &QuestListView::_confirmAll, platform::Need::Required);
    }

protected:
    const AbstractQuestCellView<::QuestInfo>* CellTemplate() const override { return _cellTemplate.Get(); }
    void Start() override;

private:
    void SortAndShow();

    platform::Ref<ResetQuestCellView> _cellTemplate;
    platform::Ref<UI::QvButton> _confirmAll;
};

// The daily or the weekly tab: the countdown to the category's next reset and its quests.
class ResetQuestView : public AbstractQuestView {
public:
    void Init() override;
    // After a reset: rebuilds when the player's reset record holds another time than the view saw.
    void Refresh();
    void OnCompleteQuest(const std::string& missionId);

    platform::DateTime NextResetTime() const { return _nextResetTime; }
    QuestListView* ListView() const { return _questListView.Get(); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareViewFields(fields);
        fields.Reference("_remainTimer", &ResetQuestView::_remainTimer, platform::Need::Required)
            .Reference("_timerRect", &ResetQuestView::_timerRect)
            .Reference("_questListView", &ResetQuestView::_questListView, platform::Need::Required);
    }

private:
    void StartCountdown();
    std::vector<std::string> QuestIds() const;

    platform::Ref<UI::RemainTimer> _remainTimer;
    platform::Ref<platform::RectTransform> _timerRect;
    platform::Ref<QuestListView> _questListView;
    // The reset time the view last counted from. A copy, since the service moves the cached record's
    // time in place when it resets.
    platform::DateTime _rewardTime = platform::DateTime::MinValue;
    platform::DateTime _nextResetTime = platform::DateTime::MinValue;
    std::vector<const ::QuestInfo*> _questInfos;
    std::string _timeRewardKey;
};

}  // namespace QARVO::Lobby::Quest
