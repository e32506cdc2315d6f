#pragma once

#include <optional>

#include "data/static_data/mission_info.h"
#include "lobby/screens/quest/quest_row_cell_view.h"
#include "ui/rewards/reward_element.h"

namespace QARVO::Lobby::Quest {

// The single-reward quest cell: name, bar, progress, one reward, a claim button once claimable
// and a shortcut button while open (which leads nowhere), and a locked overlay for locked rows.
class QuestCellView : public QuestRowCellView<::QuestInfo> {
public:
    QuestCellView() : QuestRowCellView({.count = CountText::Plain, .claimOnlyWhenCompletable = true, .shortcutWhenOpenAlways = true}) {}

    void OnClick_Shortcut() override {}

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareWidgetFields(fields);
        fields.Reference("_rewardElement", &QuestCellView::_rewardElement, platform::Need::Required)
            .Reference("_lockObject", &QuestCellView::_lockObject);
    }

protected:
    void ShowDetails(const QuestData<::QuestInfo>& data) override;

private:
    platform::Ref<QARVO::Common::UI::RewardElement> _rewardElement;
    platform::Ref<platform::SceneObject> _lockObject;
};

}  // namespace QARVO::Lobby::Quest
