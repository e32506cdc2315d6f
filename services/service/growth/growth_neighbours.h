#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/locale/code_locale.h"

namespace QARVO::StaticData {
class RewardInfo;
}

namespace QARVO::Server::Service {

// What the gear growth services ask of the screens above them: the toast, the reward popup and the
// network lock. The lobby installs the hooks when it starts; a hook left empty does nothing, so the
// services run headless in tools and tests. Main thread only.
struct GrowthNeighbours {
    // SystemMessagePanel.PushMessage with the code text and its arguments (locale keys).
    std::function<void(CodeLocale, const std::vector<std::string>& args)> PushToast;
    // RewardPopup.Show(bundle, hideOtherPopup false, isOrder true, useIncomeGold true).
    std::function<void(std::shared_ptr<const StaticData::RewardInfo>)> ShowRewardPopup;
    std::function<void()> ShowNetworkLock;
    std::function<void()> CloseNetworkLock;

    static GrowthNeighbours& Installed() {
        static GrowthNeighbours hooks;
        return hooks;
    }

    static void Toast(CodeLocale code, const std::vector<std::string>& args = {}) {
        if (const auto& push = Installed().PushToast) push(code, args);
    }
    static void RewardPopup(std::shared_ptr<const StaticData::RewardInfo> bundle) {
        if (const auto& show = Installed().ShowRewardPopup) show(std::move(bundle));
    }
};

// Shows the network lock for its lifetime and closes it however the scope ends.
class NetworkLockScope {
public:
    NetworkLockScope() {
        if (const auto& show = GrowthNeighbours::Installed().ShowNetworkLock) show();
    }
    ~NetworkLockScope() {
        if (const auto& close = GrowthNeighbours::Installed().CloseNetworkLock) close();
    }
    NetworkLockScope(const NetworkLockScope&) = delete;
    NetworkLockScope& operator=(const NetworkLockScope&) = delete;
};

}  // namespace QARVO::Server::Service
