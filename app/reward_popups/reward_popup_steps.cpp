/*
 * Shared steps for reward popups: the updates made before one closes, the event that reports the
 * end of a reward, and a null-tolerant visibility switch.
 */
#include "app/reward_popups/reward_popup_steps.h"

#include <memory>

#include "app/rewards/reward_neighbours.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/reward_params.h"

namespace UI {

using QARVO::Common::UI::RewardNeighbours;

void RewardPopupSteps::BeforeClose(bool refreshBag) {
    const RewardNeighbours& hooks = RewardNeighbours::Installed();
    // Runs first because its result is handed to the next hook; without an AutoRankUp hook that
    // result is false.
    const bool opened = hooks.AutoRankUp ? hooks.AutoRankUp() : false;
    if (hooks.SetCharacterEnahncePopupOpen) hooks.SetCharacterEnahncePopupOpen(opened);
    if (hooks.RefreshMissionModels) hooks.RefreshMissionModels();
    if (refreshBag && hooks.RefreshBagIcon) hooks.RefreshBagIcon();
}

void RewardPopupSteps::SendRewardEnd(const std::shared_ptr<const QARVO::StaticData::RewardInfo>& info, bool useIncomeGold) {
    auto param = std::make_shared<QARVO::EventDisp::OnRewardEndParam>();
    // The event carries its own copy, so its receivers do not share the caller's object; a null
    // reward stays null.
    param->RewardInfo = info ? std::make_shared<QARVO::StaticData::RewardInfo>(*info) : nullptr;
    param->UseIncomeGold = useIncomeGold;
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnRewardEnd, param);
}

void RewardPopupSteps::SetActive(platform::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace UI
