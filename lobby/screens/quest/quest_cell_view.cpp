/*
 * Adds the reward and the lock overlay to the shared quest row, setting both states on every call
 * so that a reused cell keeps nothing from its former row.
 */
#include "lobby/screens/quest/quest_cell_view.h"

#include "ui/rewards/reward_element_helper.h"

namespace QARVO::Lobby::Quest {

void QuestCellView::ShowDetails(const QuestData<::QuestInfo>& data) {
    if (platform::SceneObject* lock = _lockObject.Get()) lock->SetActive(data.IsClose());
    if (QARVO::Common::UI::RewardElement* element = _rewardElement.Get()) {
        QARVO::Common::UI::RewardElementHelper::SetRewardElementOnce(data.Info->FixedRewardInfo, *element, true, false);
        element->SetReceived(data.IsCompleted());
    }
}

}  // namespace QARVO::Lobby::Quest
