#include "lobby/screens/quest/quest_cell_view.h"

#include "lobby/screens/quest/quest_screen_neighbours.h"
#include "ui/rewards/reward_element_helper.h"

namespace QARVO::Lobby::Quest {

void QuestCellView::Start() {
    WireButtons([this] { OnClick_CompleteMission(); }, [this] { OnClick_Shortcut(); });
}

std::optional<platform::Sequence> QuestCellView::SetData(const QuestData<::QuestInfo>& data, bool fadeIn, float fadeTime) {
    _data = data;
    const ::QuestInfo& info = *data.Info;
    if (QvText* name = _missionName.Get()) name->SetLocale(info.GetName());
    const bool active = data.IsActive();
    const bool completable = data.IsCompletable();
    const bool completed = data.IsCompleted();
    ShowProgress(active, completable, completed, data.ProgressValue, info.Count, CountText::Plain);
    ShowButtons(active, completable, completed, true);
    if (platform::SceneObject* lock = _lockObject.Get()) lock->SetActive(data.IsClose());
    if (QARVO::Common::UI::RewardElement* element = _rewardElement.Get()) {
        QARVO::Common::UI::RewardElementHelper::SetRewardElementOnce(info.FixedRewardInfo, *element, true, false);
        element->SetReceived(completed);
    }
    return AbstractQuestCellView::SetData(data, fadeIn, fadeTime);
}

void QuestCellView::OnClick_CompleteMission() {
    if (_data.Info && _data.IsCompletable()) QuestScreenNeighbours::RequestCompleteMission(_data.Info->Key());
}

}  // namespace QARVO::Lobby::Quest
