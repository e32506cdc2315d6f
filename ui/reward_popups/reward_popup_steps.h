#pragma once

#include <memory>

#include "platform/scene/scene_object.h"
#include "platform/tween/sequence.h"
#include "player/goods/reward_info.h"

namespace UI {

// The shared steps of the reward popups.
struct RewardPopupSteps {
    // Whether the sequence is still running.
    static bool IsPlaying(const platform::Sequence& sequence) { return sequence.IsActive() && !sequence.IsComplete(); }
    // The automatic rank-up check and the quest badges (and the bag badge when asked) before a close.
    static void BeforeClose(bool refreshBag);
    static void SendRewardEnd(const std::shared_ptr<const QARVO::StaticData::RewardInfo>& info, bool useIncomeGold);
};

}  // namespace UI
