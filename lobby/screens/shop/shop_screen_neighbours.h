#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/vocabulary/grade.h"
#include "foundation/locale/code_locale.h"

namespace QARVO::Model::DB {
class SeasonPass;
}
namespace QARVO::StaticData {
class GrowthFoundRewardInfo;
class MonthlyFeeInfo;
class SeasonPassInfo;
class SeasonPassRewardInfo;
}  // namespace QARVO::StaticData

namespace QARVO::Lobby::Shop {

// What the shop, summon and pass screens ask of the game services, the toast panel and the settings
// panel. A service or toast hook left empty goes to the signed-in player's services (fire-and-forget)
// and to the lobby's toast panel; tests install their own. Main thread only.
struct ShopScreenNeighbours {
    // ShopService::Purchase.
    std::function<void(const std::string& productId)> Purchase;
    // ShopService::PurchaseSeasonPassPoint.
    std::function<void(std::shared_ptr<Model::DB::SeasonPass>, const StaticData::SeasonPassInfo*)> PurchaseSeasonPassPoint;
    // RewardService::RewardSeasonPassReward.
    std::function<void(const StaticData::SeasonPassRewardInfo*, bool isPremium)> RewardSeasonPassReward;
    // RewardService::RewardGrowthFoundReward and RewardService::RewardMonthyFeeReward.
    std::function<void(const StaticData::GrowthFoundRewardInfo*, ::Grade grade)> RewardGrowthFoundReward;
    std::function<void(const StaticData::MonthlyFeeInfo*)> RewardMonthyFeeReward;
    // SettingPanel::OnClick_TermsOfService: the terms page in the system browser.
    std::function<void()> OpenTermsOfService;
    // SystemMessagePanel::PushMessage of a code text.
    std::function<void(CodeLocale code)> PushToast;

    static ShopScreenNeighbours& Installed();

    static void RequestPurchase(const std::string& productId);
    static void RequestSeasonPassPoint(std::shared_ptr<Model::DB::SeasonPass> seasonPass, const StaticData::SeasonPassInfo* seasonPassInfo);
    static void RequestSeasonPassReward(const StaticData::SeasonPassRewardInfo* rewardInfo, bool isPremium);
    static void RequestGrowthFoundReward(const StaticData::GrowthFoundRewardInfo* rewardInfo, ::Grade grade);
    static void RequestMonthlyFeeReward(const StaticData::MonthlyFeeInfo* monthlyFeeInfo);
    static void TermsOfService();
    static void Toast(CodeLocale code);
};

}  // namespace QARVO::Lobby::Shop
