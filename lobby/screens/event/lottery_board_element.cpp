#include "lobby/screens/event/lottery_board_element.h"

#include <string>

#include "data/static_data/fixed_reward_info.h"
#include "data/store/static_info.h"
#include "platform/tween/ui_tweens.h"
#include "ui/rewards/reward_element_helper.h"

namespace QARVO::Lobby::Event {

void LotteryBoardElement::SetData(const StaticData::LotteryBoardRewardInfo& rewardInfo, bool received, bool isSelected) {
    // Rows of this kind are not linked at load, so the reward is looked up by its id too.
    const StaticData::FixedRewardInfo* reward = rewardInfo.FixedRewardInfo;
    if (!reward) {
        const auto& table = StaticInfo::Instance().FixedRewardInfo;
        reward = table ? (*table)[std::to_string(rewardInfo.FixedRewardId)] : nullptr;
    }
    QARVO::Common::UI::RewardElementHelper::SetRewardElementOnce(reward, *_rewardElement, true, false, [] {});
    _checkMark->SetActive(received);
    _canvasGroup->SetAlpha(isSelected ? 1.0f : 0.0f);
}

platform::Tween LotteryBoardElement::SetHighlighting(bool value, float duration) {
    return platform::FadeTo(*_canvasGroup, value ? 1.0f : 0.0f, duration);
}

}  // namespace QARVO::Lobby::Event
