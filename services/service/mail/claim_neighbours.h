#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace QARVO::StaticData {
class RewardInfo;
}

namespace QARVO::Server::Service {

// What the mail and patrol claims ask of the screens above them: the reward popup. The lobby installs
// the hook when it starts; left empty it does nothing, so the claims run headless. Main thread only.
struct ClaimNeighbours {
    // RewardPopup.Show(bundle, hideOtherPopup false, isOrder false, useIncomeGold true).
    std::function<void(std::shared_ptr<const StaticData::RewardInfo>)> ShowRewardPopup;

    static ClaimNeighbours& Installed() {
        static ClaimNeighbours hooks;
        return hooks;
    }
    static void RewardPopup(std::shared_ptr<const StaticData::RewardInfo> bundle) {
        if (const auto& show = Installed().ShowRewardPopup) show(std::move(bundle));
    }
};

}  // namespace QARVO::Server::Service
