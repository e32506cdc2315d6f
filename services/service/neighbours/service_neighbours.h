#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "foundation/locale/code_locale.h"
#include "player/db/ranking_type.h"

namespace QARVO::StaticData {
class RewardInfo;
}

namespace QARVO::Server {
class TabulonBatch;
}

namespace QARVO::Server::Service {

// How the reward popup shows a bundle.
struct RewardPopupStyle {
    bool hideOtherPopup = false;
    bool isOrder = false;
    bool useIncomeGold = true;
};

// What the battle-result, quest, shop and pass services ask of the parts of the game built apart
// from them: the reward popup, toasts, the network-wait overlay, a delayed call, analytics, the
// weekly ranking entry and the daily and weekly timed-reward resets. The game installs the hooks
// when it starts; a hook left empty does nothing, so the services run headless in tools and tests.
// Main thread only.
struct ServiceNeighbours {
    std::function<void(std::shared_ptr<const StaticData::RewardInfo>, RewardPopupStyle)> ShowRewardPopup;
    std::function<void(CodeLocale)> PushToast;
    std::function<void()> ShowNetworkLock;
    std::function<void()> CloseNetworkLock;
    // Runs the callback after the given unscaled seconds, on the main thread.
    std::function<void(float seconds, std::function<void()>)> After;
    std::function<void(const std::string& eventName)> LogEvent;
    // Refreshes the player's entry of a weekly ranking; not awaited by the services.
    std::function<void(RankingType)> SetRanking;
    // The daily ticket top-up and the weekly score reset, queued into the caller's batch when due.
    std::function<void(TabulonBatch&)> ResetDailyTimeReward;
    std::function<void(TabulonBatch&)> ResetWeeklyTimeReward;

    static ServiceNeighbours& Installed() {
        static ServiceNeighbours hooks;
        return hooks;
    }

    static void RewardPopup(std::shared_ptr<const StaticData::RewardInfo> bundle, RewardPopupStyle style) {
        if (const auto& show = Installed().ShowRewardPopup) show(std::move(bundle), style);
    }
    static void Toast(CodeLocale code) {
        if (const auto& push = Installed().PushToast) push(code);
    }
    static void LockShow() {
        if (const auto& show = Installed().ShowNetworkLock) show();
    }
    static void LockClose() {
        if (const auto& close = Installed().CloseNetworkLock) close();
    }
    static void RunAfter(float seconds, std::function<void()> callback) {
        if (const auto& after = Installed().After) after(seconds, std::move(callback));
    }
    static void Analytics(const std::string& eventName) {
        if (const auto& log = Installed().LogEvent) log(eventName);
    }
    static void RefreshRanking(RankingType type) {
        if (const auto& set = Installed().SetRanking) set(type);
    }
    static void DailyTimeReward(TabulonBatch& batch) {
        if (const auto& reset = Installed().ResetDailyTimeReward) reset(batch);
    }
    static void WeeklyTimeReward(TabulonBatch& batch) {
        if (const auto& reset = Installed().ResetWeeklyTimeReward) reset(batch);
    }
};

}  // namespace QARVO::Server::Service
