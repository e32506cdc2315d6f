/*
 * Fills the hook tables of the popup, reward and service code with small lambdas that forward to
 * the shell's managers. InstallServiceNeighbours runs before the three service hooks are assigned,
 * so those end up holding the lambdas from here.
 */
#include "assembly/shell_wiring.h"

#include <string>

#include "app/application_manager.h"
#include "app/services/service_manager.h"
#include "assembly/install_service_neighbours.h"
#include "services/analytics/cloudvane_analytics_manager.h"
#include "services/neighbours/service_neighbours.h"
#include "ui/network_lock.h"
#include "ui/rewards/reward_neighbours.h"
#include "ui/ui_neighbours.h"

namespace EntryPoint {

void InstallShellNeighbours() {
    UI::UiNeighbours& ui = UI::UiNeighbours::Installed();
    // The lambda looks up ServiceManager and its AuthService when the hook is called, not when it
    // is installed, so installing does not need the service to exist yet. It must exist by the
    // time consent is given.
    if (!ui.AgreePrivacyConsent) ui.AgreePrivacyConsent = [] { ServiceManager::Instance().AuthService->AgreePrivacyConsent(); };
    if (!ui.QuitApplication) ui.QuitApplication = [] { ApplicationManager::Quit(); };

    auto& rewards = QARVO::Common::UI::RewardNeighbours::Installed();
    if (!rewards.ShowNetworkLock) rewards.ShowNetworkLock = [] { NetworkLock::Show(); };
    if (!rewards.CloseNetworkLock) rewards.CloseNetworkLock = [] { NetworkLock::Close(); };

    QARVO::Server::Service::InstallServiceNeighbours();
    auto& services = QARVO::Server::Service::ServiceNeighbours::Installed();
    services.ShowNetworkLock = [] { NetworkLock::Show(); };
    services.CloseNetworkLock = [] { NetworkLock::Close(); };
    services.LogEvent = [](const std::string& eventName) { CloudvaneAnalyticsManager::Instance().LogEvent(eventName); };
}

}  // namespace EntryPoint
