/*
 * Points the shared hook set's message box and quit at the application's own. Other hooks keep
 * what they held, and a repeated call just assigns the same two again.
 */
#include "services/service/neighbours/install_service_neighbours.h"

#include <utility>

#include "app/application_manager.h"
#include "app/message_box/message_box.h"
#include "services/service/neighbours/service_neighbours.h"

namespace QARVO::Server::Service {

void InstallServiceNeighbours() {
    auto& hooks = ServiceNeighbours::Installed();
    hooks.ShowMessageBox = [](std::string message, std::function<void()> onOk) {
        UI::MessageBox::Show("", std::move(message), std::move(onOk), false, true, false);
    };
    hooks.Quit = [] { ApplicationManager::Quit(); };
}

}  // namespace QARVO::Server::Service
