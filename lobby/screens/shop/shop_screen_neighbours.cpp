/*
 * Routes requests from the shop and pass screens to their destination. Each request first looks
 * for an installed hook, which replaces the default entirely; otherwise it goes to the player's
 * services, the settings panel or the message panel. Service calls are started and not awaited, so
 * callers get no result back.
 */
#include "lobby/screens/shop/shop_screen_neighbours.h"

#include "app/services/service_manager.h"
#include "lobby/shell/setting/setting_panel.h"
#include "platform/async/fire_and_forget.h"
#include "ui/lobby_common/system_message_panel.h"

namespace QARVO::Lobby::Shop {

ShopScreenNeighbours& ShopScreenNeighbours::Installed() {
    // One set of hooks for the whole process, created on first use with every hook empty. The
    // reference is mutable, so a hook assigned through it stays in force until it is assigned
    // again.
    static ShopScreenNeighbours hooks;
    return hooks;
}

void ShopScreenNeighbours::RequestPurchase(const std::string& productId) {
    if (const auto& hook = Installed().Purchase) return hook(productId);
    // With no player services present the request is dropped silently, here and in the other
    // service requests below.
    if (PlayerServices* services = ServiceManager::Instance().Player.get()) {
        platform::FireAndForget(services->Shop.Purchase(productId), "shop purchase");
    }
}

void ShopScreenNeighbours::RequestSeasonPassPoint(std::shared_ptr<Model::DB::SeasonPass> seasonPass,
                                                  const StaticData::SeasonPassInfo* seasonPassInfo) {
    // The pass is moved in two places, but the return means that just one of them can run.
    if (const auto& hook = Installed().PurchaseSeasonPassPoint) return hook(std::move(seasonPass), seasonPassInfo);
    if (PlayerServices* services = ServiceManager::Instance().Player.get()) {
        platform::FireAndForget(services->Shop.PurchaseSeasonPassPoint(std::move(seasonPass), seasonPassInfo), "season pass points");
    }
}

void ShopScreenNeighbours::RequestSeasonPassReward(const StaticData::SeasonPassRewardInfo* rewardInfo, bool isPremium) {
    if (const auto& hook = Installed().RewardSeasonPassReward) return hook(rewardInfo, isPremium);
    if (PlayerServices* services = ServiceManager::Instance().Player.get()) {
        platform::FireAndForget(services->PassRewards.RewardSeasonPassReward(rewardInfo, isPremium), "season pass reward");
    }
}

void ShopScreenNeighbours::RequestGrowthFoundReward(const StaticData::GrowthFoundRewardInfo* rewardInfo, ::Grade grade) {
    // The grade travels with the reward row, to the hook and the service alike.
    if (const auto& hook = Installed().RewardGrowthFoundReward) return hook(rewardInfo, grade);
    if (PlayerServices* services = ServiceManager::Instance().Player.get()) {
        platform::FireAndForget(services->PassRewards.RewardGrowthFoundReward(rewardInfo, grade), "growth fund reward");
    }
}

void ShopScreenNeighbours::RequestMonthlyFeeReward(const StaticData::MonthlyFeeInfo* monthlyFeeInfo) {
    if (const auto& hook = Installed().RewardMonthyFeeReward) return hook(monthlyFeeInfo);
    if (PlayerServices* services = ServiceManager::Instance().Player.get()) {
        platform::FireAndForget(services->PassRewards.RewardMonthyFeeReward(monthlyFeeInfo), "monthly pass reward");
    }
}

void ShopScreenNeighbours::TermsOfService() {
    // Unlike the service requests, this default needs no player services.
    if (const auto& hook = Installed().OpenTermsOfService) return hook();
    Setting::SettingPanel::OpenTermsOfService();
}

void ShopScreenNeighbours::Toast(CodeLocale code) {
    if (const auto& hook = Installed().PushToast) return hook(code);
    // The message is dropped when there is no panel to show it.
    if (auto* panel = Common::SystemMessagePanel::Instance()) panel->PushMessage(code);
}

}  // namespace QARVO::Lobby::Shop
