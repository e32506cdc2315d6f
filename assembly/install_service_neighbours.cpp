/*
 * Fills the shared set of service hooks with small functions that call the app's popups, toast
 * panel, sounds and quit. The lambdas capture nothing and look up what they need when they are
 * called, so installing does not need the toast panel to exist yet. A service then reaches the
 * screen through the hook alone, without including any UI header.
 */
#include "assembly/install_service_neighbours.h"

#include <string>
#include <utility>
#include <vector>

#include "app/application_manager.h"
#include "foundation/locale/locale_arg.h"
#include "platform/async/settled.h"
#include "services/neighbours/service_neighbours.h"
#include "ui/lobby_common/system_message_panel.h"
#include "ui/message_box/message_box.h"
#include "ui/reward_popups/level_up_reward_popup.h"
#include "ui/reward_popups/reward_popup.h"
#include "ui/widgets/ui_sound_helper.h"

namespace QARVO::Server::Service {
namespace {

// Takes the id by value because a coroutine keeps its parameters in its own frame: the caller's
// string may be gone by the time this one resumes. The inner task is a local for the same reason,
// so it outlives the wait on it.
platform::Task<void> PlayUntilStarted(std::string effectId) {
    platform::Task<int32_t> playing = UI::UISoundHelper::Play(effectId);
    co_await platform::Settled(playing);
}

}  // namespace

// The network lock and the delayed call belong to screens that host them; their owners install
// those two hooks when they start.
void InstallServiceNeighbours() {
    auto& hooks = ServiceNeighbours::Installed();
    hooks.PushToast = [](CodeLocale code, const std::vector<std::string>& args) {
        auto* panel = Lobby::Common::SystemMessagePanel::Instance();
        // Without a panel the toast is dropped, not queued for later.
        if (panel == nullptr) return;
        const std::vector<LocaleArg> keys(args.begin(), args.end());
        panel->PushMessage(code, keys);
    };
    hooks.ShowRewardPopup = [](ServiceNeighbours::Bundle bundle, RewardPopupStyle style) {
        UI::RewardPopup::Show(std::move(bundle), style.hideOtherPopup, style.isOrder, style.useIncomeGold);
    };
    hooks.ShowLevelUpRewardPopup = [](ServiceNeighbours::Bundle bundle) { UI::LevelUpRewardPopup::Show(std::move(bundle), false, true); };
    // A refund uses the ordinary reward popup with all three style options off.
    hooks.ShowRefundPopup = [](ServiceNeighbours::Bundle bundle) { UI::RewardPopup::Show(std::move(bundle), false, false, false); };
    hooks.PlayUISound = [](const std::string& effectId) { return PlayUntilStarted(effectId); };
    hooks.ShowMessageBox = [](std::string message, std::function<void()> onOk) {
        UI::MessageBox::Show("", std::move(message), std::move(onOk), false, true, false);
    };
    hooks.Quit = [] { ApplicationManager::Quit(); };
}

}  // namespace QARVO::Server::Service
