#pragma once

#include <memory>
#include <string>

#include "platform/async/task_handle.h"
#include "player/db/error_code.h"
#include "player/db/log_and_progress.h"
#include "services/base_service.h"

class ServerTime;

namespace QARVO::StaticData {
class ProductInfo;
class RewardInfo;
class SeasonPassInfo;
}  // namespace QARVO::StaticData

namespace QARVO::Model::DB {
class SeasonPass;
class ShopHistory;
}  // namespace QARVO::Model::DB

namespace QARVO::Server {
class TabulonBatch;
}

namespace QARVO::Server::Service {

// Sells the shop's products for in-game goods (jewels, gold, materials, adverts or nothing) within
// their daily, weekly or monthly purchase limits, doubles a first purchase where the product asks
// for it, records each purchase, and sells season-pass points for jewels. A refused purchase writes
// nothing beyond dropping an expired purchase record. Main thread only.
class ShopService : public BaseService {
public:
    static constexpr int64_t kSeasonPassPointPrice = 3000;

    explicit ShopService(const ServerTime& clock) : clock_(clock) {}

    // Ends with OnPurchase after the commit.
    platform::Task<void> Purchase(std::string productId);
    // Drops the product's record when its limit period has started again, then tests the limit.
    platform::Task<bool> CheckCanPurchase(const StaticData::ProductInfo* productInfo);
    bool IsResetShopHistory(const Model::DB::ShopHistory* history, const StaticData::ProductInfo* productInfo) const;
    static bool CheckCondition(const StaticData::ProductInfo* productInfo);
    // Drops the records of products that left the design data or whose period started again.
    platform::Task<void> ResetAllShopHistory();
    platform::Task<void> PurchaseSeasonPassPoint(std::shared_ptr<Model::DB::SeasonPass> seasonPass,
                                                 const StaticData::SeasonPassInfo* seasonPassInfo);

    // The steps of a purchase inside its batch.
    ErrorCode Purchase(TabulonBatch& batch, const StaticData::ProductInfo& productInfo, StaticData::RewardInfo& rewardInfo,
                       InternalService::LogAndProgress& logAndProgress);
    ErrorCode ConfirmPurchase(TabulonBatch& batch, const StaticData::ProductInfo& productInfo, StaticData::RewardInfo& rewardInfo,
                              InternalService::LogAndProgress& logAndProgress);
    ErrorCode PurchaseMoney(TabulonBatch& batch, const StaticData::ProductInfo& productInfo, StaticData::RewardInfo& rewardInfo,
                            InternalService::LogAndProgress& logAndProgress, bool firstPurchase, bool isRewardMerge);
    ErrorCode PurchaseFree(TabulonBatch& batch, const StaticData::ProductInfo& productInfo, StaticData::RewardInfo& rewardInfo,
                           InternalService::LogAndProgress& logAndProgress, bool firstPurchase, bool isRewardMerge);
    ErrorCode PurchaseMaterial(TabulonBatch& batch, const StaticData::ProductInfo& productInfo, StaticData::RewardInfo& rewardInfo,
                               InternalService::LogAndProgress& logAndProgress, bool firstPurchase, bool isRewardMerge);
    std::shared_ptr<StaticData::RewardInfo> GiveProduct(TabulonBatch& batch, const StaticData::ProductInfo& productInfo,
                                                        bool firstPurchase, InternalService::LogAndProgress& logAndProgress);
    void SaveHistory(TabulonBatch& batch, const std::shared_ptr<Model::DB::ShopHistory>& shopHistory,
                     const StaticData::ProductInfo& productInfo);

private:
    const ServerTime& clock_;
};

}  // namespace QARVO::Server::Service
