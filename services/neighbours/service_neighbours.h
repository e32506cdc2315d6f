#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/hooks/empty_slot.h"
#include "foundation/locale/code_locale.h"
#include "platform/async/task_handle.h"

namespace QARVO::StaticData {
class RewardInfo;
}

namespace QARVO::Server::Service {

// How the reward popup shows a bundle; the default is the plain claim popup.
struct RewardPopupStyle {
    bool hideOtherPopup = false;
    bool isOrder = false;
    bool useIncomeGold = true;
};

// What the services show or tell outside themselves: toasts, popups, the network-wait overlay, a
// delayed call, analytics, UI sounds, the message box and quitting. Start-up installs the app's
// pieces once (`InstallServiceNeighbours`); the shell adds the network lock and the game's
// composition the delayed call. A hook left empty does nothing, so the services run headless in tools and
// tests; its call is reported (foundation/hooks/empty_slot.h). Main thread only.
struct ServiceNeighbours {
    using Bundle = std::shared_ptr<const StaticData::RewardInfo>;

    // The system message toast with the code text and its arguments (locale keys).
    std::function<void(CodeLocale, const std::vector<std::string>& args)> PushToast;
    std::function<void(Bundle, RewardPopupStyle)> ShowRewardPopup;
    // The account level-up popup, shown in order.
    std::function<void(Bundle)> ShowLevelUpRewardPopup;
    // The popup of goods given back, which does not count as income.
    std::function<void(Bundle)> ShowRefundPopup;
    std::function<void()> ShowNetworkLock;
    std::function<void()> CloseNetworkLock;
    // Runs the callback after the given unscaled seconds, on the main thread.
    std::function<void(float seconds, std::function<void()>)> After;
    std::function<void(const std::string& eventName)> LogEvent;
    // Plays the UI sound effect; completes when the sound has started.
    std::function<platform::Task<void>(const std::string& effectId)> PlayUISound;
    // An OK-only message box with an empty title and no close button over the whole screen, lobby
    // hidden, whose OK runs `onOk`.
    std::function<void(std::string message, std::function<void()> onOk)> ShowMessageBox;
    std::function<void()> Quit;

    static ServiceNeighbours& Installed() {
        static ServiceNeighbours hooks;
        return hooks;
    }

    static void Toast(CodeLocale code, const std::vector<std::string>& args = {}) {
        if (const auto& push = Installed().PushToast) {
            push(code, args);
        } else {
            QARVO::Hooks::ReportEmptySlot("ServiceNeighbours::PushToast");
        }
    }
    static void RewardPopup(Bundle bundle, RewardPopupStyle style = {}) {
        if (const auto& show = Installed().ShowRewardPopup) {
            show(std::move(bundle), style);
        } else {
            QARVO::Hooks::ReportEmptySlot("ServiceNeighbours::ShowRewardPopup");
        }
    }
    static void LevelUpRewardPopup(Bundle bundle) {
        if (const auto& show = Installed().ShowLevelUpRewardPopup) {
            show(std::move(bundle));
        } else {
            QARVO::Hooks::ReportEmptySlot("ServiceNeighbours::ShowLevelUpRewardPopup");
        }
    }
    static void RefundPopup(Bundle bundle) {
        if (const auto& show = Installed().ShowRefundPopup) {
            show(std::move(bundle));
        } else {
            QARVO::Hooks::ReportEmptySlot("ServiceNeighbours::ShowRefundPopup");
        }
    }
    static void LockShow() {
        if (const auto& show = Installed().ShowNetworkLock) {
            show();
        } else {
            QARVO::Hooks::ReportEmptySlot("ServiceNeighbours::ShowNetworkLock");
        }
    }
    static void LockClose() {
        if (const auto& close = Installed().CloseNetworkLock) {
            close();
        } else {
            QARVO::Hooks::ReportEmptySlot("ServiceNeighbours::CloseNetworkLock");
        }
    }
    static void RunAfter(float seconds, std::function<void()> callback) {
        if (const auto& after = Installed().After) {
            after(seconds, std::move(callback));
        } else {
            QARVO::Hooks::ReportEmptySlot("ServiceNeighbours::After");
        }
    }
    static void Analytics(const std::string& eventName) {
        if (const auto& log = Installed().LogEvent) {
            log(eventName);
        } else {
            QARVO::Hooks::ReportEmptySlot("ServiceNeighbours::LogEvent");
        }
    }
    // Completes at once when no sound hook is installed.
    static platform::Task<void> UISound(const std::string& effectId) {
        if (const auto& play = Installed().PlayUISound) return play(effectId);
        QARVO::Hooks::ReportEmptySlot("ServiceNeighbours::PlayUISound");
        return platform::Task<void>::CompletedTask();
    }
    static void OkMessage(std::string message, std::function<void()> onOk) {
        if (const auto& show = Installed().ShowMessageBox) {
            show(std::move(message), std::move(onOk));
        } else {
            QARVO::Hooks::ReportEmptySlot("ServiceNeighbours::ShowMessageBox");
        }
    }
    static void QuitGame() {
        if (const auto& quit = Installed().Quit) {
            quit();
        } else {
            QARVO::Hooks::ReportEmptySlot("ServiceNeighbours::Quit");
        }
    }
};

// Shows the network lock for its lifetime and closes it however the scope ends.
class NetworkLockScope {
public:
    NetworkLockScope() { ServiceNeighbours::LockShow(); }
    ~NetworkLockScope() { ServiceNeighbours::LockClose(); }
    NetworkLockScope(const NetworkLockScope&) = delete;
    NetworkLockScope& operator=(const NetworkLockScope&) = delete;
};

}  // namespace QARVO::Server::Service
