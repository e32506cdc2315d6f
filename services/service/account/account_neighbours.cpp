/*
 * Builds the account service's default hooks from the app's message box, its quit call and the
 * stored timed-reward records. Standard returns a fresh set by value, so a caller can replace
 * single hooks without touching another's.
 */
#include "services/service/account/account_neighbours.h"

#include <utility>

#include "app/application_manager.h"
#include "app/message_box/message_box.h"
#include "cloud/tabulon_manager.h"

namespace QARVO::Server::Service {
namespace {

platform::Task<std::optional<AccountNeighbours::TimeRewards>> ReadTimeRewards() {
    auto reading = TabulonManager::Instance().GetAll<Model::DB::TimeReward>();
    AccountNeighbours::TimeRewards rewards = co_await reading;
    // An empty list becomes nullopt, so a caller that gets a value can count on at least one
    // record.
    if (rewards.empty()) co_return std::nullopt;
    co_return rewards;
}

}  // namespace

AccountNeighbours AccountNeighbours::Standard() {
    AccountNeighbours hooks;
    hooks.GetAllTimeReward = [] { return ReadTimeRewards(); };
    hooks.ShowMessageBox = [](std::string message, std::function<void()> onOk) {
        UI::MessageBox::Show("", std::move(message), std::move(onOk), false, true, false);
    };
    hooks.Quit = [] { ApplicationManager::Quit(); };
    return hooks;
}

}  // namespace QARVO::Server::Service
