#pragma once

#include <optional>

#include "data/static_data/mission_info.h"
#include "lobby/screens/quest/abstract_quest_cell_view.h"
#include "lobby/screens/quest/quest_cell_widgets.h"
#include "ui/rewards/reward_element.h"

namespace QARVO::Lobby::Quest {

// The single-reward quest cell: name, bar, progress, one reward, a claim button once claimable
// and a shortcut button while open (which leads nowhere), and a locked overlay for locked rows.
class QuestCellView : public AbstractQuestCellView<::QuestInfo>, public QuestCellWidgets {
public:
    std::optional<platform::Sequence> SetData(const QuestData<::QuestInfo>& data, bool fadeIn, float fadeTime) override;
    void OnClick_CompleteMission();
    void OnClick_Shortcut() {}

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareWidgetFields(fields);
        fields.Reference("_rewardElement", &QuestCellView::_rewardElement, platform::Need::Required)
            .Reference("_lockObject", &QuestCellView::_lockObject);
    }

protected:
    void Start() override;

private:
    platform::Ref<QARVO::Common::UI::RewardElement> _rewardElement;
    platform::Ref<platform::SceneObject> _lockObject;
    QuestData<::QuestInfo> _data;
};

}  // namespace QARVO::Lobby::Quest
