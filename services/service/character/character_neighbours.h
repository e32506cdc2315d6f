#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/async/task_handle.h"

namespace QARVO::StaticData {
class RewardInfo;
}

namespace QARVO::Server::Service {

// What the character service asks of the layers above it: the UI sounds it waits for, the refund
// popup of a level reset and the analytics log. The lobby installs the hooks when it starts; an
// empty hook does nothing (and a missing sound is not waited for), so the service runs headless in
// tools and tests. Main thread only.
struct CharacterNeighbours {
    // UISoundHelper.Play with the effect id; completes when the sound has started.
    std::function<platform::Task<void>(const std::string& effectId)> PlayUISound;
    // RewardPopup.Show(bundle, hideOtherPopup false, isOrder false, useIncomeGold false).
    std::function<void(std::shared_ptr<const StaticData::RewardInfo>)> ShowRefundPopup;
    // The analytics event of the given name.
    std::function<void(const std::string& eventName)> LogEvent;

    static CharacterNeighbours& Installed() {
        static CharacterNeighbours hooks;
        return hooks;
    }
};

}  // namespace QARVO::Server::Service
