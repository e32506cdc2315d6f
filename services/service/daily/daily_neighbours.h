#pragma once

#include <functional>
#include <memory>

namespace QARVO::StaticData {
class RewardInfo;
}

namespace QARVO::Server::Service {

// The popup the coupon redemption opens, installed by the lobby; an empty hook shows nothing, so
// the services run headless in tools and tests. Toasts go through the growth services' hook.
struct DailyNeighbours {
    // RewardPopup.Show(bundle, hideOtherPopup false, isOrder false, useIncomeGold true).
    std::function<void(std::shared_ptr<const StaticData::RewardInfo>)> ShowRewardPopup;

    static DailyNeighbours& Installed() {
        static DailyNeighbours hooks;
        return hooks;
    }
};

}  // namespace QARVO::Server::Service
