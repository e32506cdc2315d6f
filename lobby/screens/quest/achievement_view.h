#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/static_data/quest_tables.h"
#include "lobby/screens/quest/abstract_quest_list_view.h"
#include "lobby/screens/quest/abstract_quest_view.h"
#include "lobby/screens/quest/quest_row_cell_view.h"
#include "ui/rewards/reward_element.h"

namespace QARVO::Lobby::Quest {

// One achievement at its shown tier: the name with the tier number, bar, reward and claim button.
class AchievementCellView : public QuestRowCellView<::AchievementInfo> {
public:
    AchievementCellView()
        : QuestRowCellView({.count = CountText::Spaced, .claimOnlyWhenCompletable = false, .shortcutWhenOpenAlways = false}) {}

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareWidgetFields(fields);
        fields.Reference("_rewardElement", &AchievementCellView::_rewardElement, platform::Need::Required);
    }

protected:
    void OnDestroy() override;
    // With the number of the tier shown.
    void ShowName(const ::AchievementInfo& info) override;
    void ShowDetails(const QuestData<::AchievementInfo>& data) override;

private:
    platform::Ref<QARVO::Common::UI::RewardElement> _rewardElement;
};

// One row per achievement counter, at its unclaimed tier of the lowest target; claimable first, then
// the counters nearest to done.
class AchievementListView : public AbstractQuestListView<::AchievementInfo> {
public:
    // Reads the whole achievement table; the ids are not used.
    void Init(const std::vector<std::string>& achievementIds = {});
    // Rebuilds when the claimed id is one of the listed rows.
    void Refresh(const std::string& achievementId);
    void OnClick_CompleteAll();

    UI::QvButton* ConfirmAll() const { return _confirmAll.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareListFields(fields);
        fields.Reference("_cellTemplate", &AchievementListView::_cellTemplate, platform::Need::Required)
            .Reference("_confirmAll", &AchievementListView::_confirmAll, platform::Need::Required);
    }

protected:
    const AbstractQuestCellView<::AchievementInfo>* CellTemplate() const override { return _cellTemplate.Get(); }
    void Start() override;

private:
    platform::Ref<AchievementCellView> _cellTemplate;
    platform::Ref<UI::QvButton> _confirmAll;
};

// The achievement tab of the quest popup.
class AchievementView : public AbstractQuestView {
public:
    void Init() override;
    void OnCompleteQuest(const std::string& missionId);

    AchievementListView* ListView() const { return _achievementListView.Get(); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareViewFields(fields);
        fields.Reference("_achievementListView", &AchievementView::_achievementListView, platform::Need::Required);
    }

private:
    platform::Ref<AchievementListView> _achievementListView;
};

}  // namespace QARVO::Lobby::Quest
