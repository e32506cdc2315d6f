/*
 * Gathers the work around closing a reward popup: BeforeClose runs the rank-up and badge hooks,
 * and SendRewardEnd announces the finished reward through the event dispatcher.
 */
#include "ui/reward_popups/reward_popup_steps.h"

#include <memory>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/reward_params.h"
#include "ui/rewards/reward_neighbours.h"

namespace UI {

using QARVO::Common::UI::RewardNeighbours;

void RewardPopupSteps::BeforeClose(bool refreshBag) {
    const RewardNeighbours& hooks = RewardNeighbours::Installed();
    // Runs first because its result is passed to the next hook, with false as the fallback.
    const bool opened = QARVO::Hooks::CallHookOr("RewardNeighbours::AutoRankUp", hooks.AutoRankUp, false);
    QARVO::Hooks::CallHook("RewardNeighbours::SetCharacterEnahncePopupOpen", hooks.SetCharacterEnahncePopupOpen, opened);
    QARVO::Hooks::CallHook("RewardNeighbours::RefreshMissionModels", hooks.RefreshMissionModels);
    if (refreshBag) QARVO::Hooks::CallHook("RewardNeighbours::RefreshBagIcon", hooks.RefreshBagIcon);
}

void RewardPopupSteps::SendRewardEnd(const std::shared_ptr<const QARVO::StaticData::RewardInfo>& info, bool useIncomeGold) {
    auto param = std::make_shared<QARVO::EventDisp::OnRewardEndParam>();
    // Listeners get their own RewardInfo object, separate from the popup's const one. The copy is
    // shallow for Items, whose entries are shared pointers.
    param->RewardInfo = info ? std::make_shared<QARVO::StaticData::RewardInfo>(*info) : nullptr;
    param->UseIncomeGold = useIncomeGold;
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnRewardEnd, param);
}

}  // namespace UI
