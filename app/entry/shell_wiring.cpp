/*
 * Fills the function slots through which popup, reward and growth code reach the network lock,
 * toasts, reward popups, the auth service and the way to quit. A slot that already holds a
 * function is kept, so a caller can put in its own beforehand, and a second run replaces nothing.
 */
#include "app/entry/shell_wiring.h"

#include <vector>

#include "app/application_manager.h"
#include "app/lobby_common/system_message_panel.h"
#include "app/network_lock.h"
#include "app/reward_popups/reward_popup.h"
#include "app/rewards/reward_neighbours.h"
#include "app/services/service_manager.h"
#include "app/ui_neighbours.h"
#include "services/service/growth/growth_neighbours.h"

namespace EntryPoint {

void InstallShellNeighbours() {
    UI::UiNeighbours& ui = UI::UiNeighbours::Installed();
    // AuthService is looked up when the slot is called, not now, so installing does not touch the
    // service manager.
    if (!ui.AgreePrivacyConsent) ui.AgreePrivacyConsent = [] { ServiceManager::Instance().AuthService->AgreePrivacyConsent(); };
    if (!ui.QuitApplication) ui.QuitApplication = [] { ApplicationManager::Quit(); };

    auto& rewards = QARVO::Common::UI::RewardNeighbours::Installed();
    if (!rewards.ShowNetworkLock) rewards.ShowNetworkLock = [] { NetworkLock::Show(); };
    if (!rewards.CloseNetworkLock) rewards.CloseNetworkLock = [] { NetworkLock::Close(); };

    auto& growth = QARVO::Server::Service::GrowthNeighbours::Installed();
    if (!growth.ShowNetworkLock) growth.ShowNetworkLock = [] { NetworkLock::Show(); };
    if (!growth.CloseNetworkLock) growth.CloseNetworkLock = [] { NetworkLock::Close(); };
    if (!growth.PushToast) {
        growth.PushToast = [](CodeLocale code, const std::vector<std::string>& args) {
            std::vector<LocaleArg> localeArgs(args.begin(), args.end());
            // The panel is asked for at each toast; while there is none, the message is dropped.
            if (auto* panel = QARVO::Lobby::Common::SystemMessagePanel::Instance()) panel->PushMessage(code, localeArgs);
        };
    }
    if (!growth.ShowRewardPopup) {
        growth.ShowRewardPopup = [](std::shared_ptr<const QARVO::StaticData::RewardInfo> bundle) { UI::RewardPopup::Show(std::move(bundle)); };
    }
}

}  // namespace EntryPoint
