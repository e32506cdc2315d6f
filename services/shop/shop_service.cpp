/*
 * Sells shop products for jewels, gold, materials, ads or nothing, and keeps one history per
 * product for the buy limits and their resets. Purchase by id drops an expired history, then calls
 * the batch overload, which goes through ConfirmPurchase to one payment method, GiveProduct and
 * SaveHistory. These steps share one batch and one LogAndProgress, and the event, popup and
 * analytics follow only a successful commit. Deletions of expired histories run outside that
 * batch. Season pass points are sold separately, with a batch of their own.
 */
#include "services/shop/shop_service.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cloud/tabulon_batch.h"
#include "cloud/tabulon_manager.h"
#include "data/static_data/product_info.h"
#include "data/static_data/season_pass_tables.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/reward_params.h"
#include "foundation/time/reset_time_helper.h"
#include "foundation/time/server_time.h"
#include "platform/async/settled.h"
#include "player/db/consume.h"
#include "player/db/money.h"
#include "player/db/season_pass.h"
#include "player/db/shop_history.h"
#include "player/db/user_log.h"
#include "player/helpers/money_helper.h"
#include "player/helpers/shop_category_type_helper.h"
#include "player/my_info/my_info.h"
#include "services/internal/progress_key.h"
#include "services/internal/reward_service.h"
#include "services/neighbours/commit_settled.h"
#include "services/neighbours/service_neighbours.h"

namespace QARVO::Server::Service {
namespace {

using EventDisp::EventDispatcher;
using EventDisp::EventDpType;
using InternalService::LogAndProgress;
using Model::DB::ShopHistory;

// The exchange categories are one run of enum values with both ends included, so a new one has to
// be numbered between Exchange and Exchange_End to count.
bool IsExchange(ShopCategoryType category) {
    const auto value = static_cast<int32_t>(category);
    return value >= static_cast<int32_t>(ShopCategoryType::Exchange) && value <= static_cast<int32_t>(ShopCategoryType::Exchange_End);
}

// The price as a whole amount, truncated toward zero.
int64_t WholePrice(float price) { return static_cast<int64_t>(std::trunc(price)); }

// Also null when the product table is not loaded, so callers need a single null check for both
// cases.
const StaticData::ProductInfo* FindProduct(const std::string& productId) {
    const auto& table = StaticInfo::Instance().ProductInfo;
    return table ? (*table)[productId] : nullptr;
}

// Result is read only after the task is known to have succeeded; a removal that failed comes back
// as false.
platform::Task<bool> DeleteSettled(const std::shared_ptr<ShopHistory>& history) {
    platform::Task<bool> removal = TabulonManager::Instance().Del(history);
    co_await platform::Settled(removal);
    co_return removal.IsCompletedSuccessfully() && removal.Result();
}

// Both the reference and the address handed to DelList point at the caller's vector, which must
// therefore live until this task ends. ResetAllShopHistory awaits it with the vector still in
// scope.
platform::Task<bool> DeleteListSettled(const std::vector<std::shared_ptr<ShopHistory>>& histories) {
    platform::Task<bool> removal = TabulonManager::Instance().DelList(&histories);
    co_await platform::Settled(removal);
    co_return removal.IsCompletedSuccessfully() && removal.Result();
}

}  // namespace

// Compares the last purchase time with the product's own period. A Weekly product bought before
// the latest weekly reset gives true, while a limit type outside the three periods never expires.
bool ShopService::IsResetShopHistory(const ShopHistory* history, const StaticData::ProductInfo* productInfo) const {
    if (history == nullptr || productInfo == nullptr) return false;
    switch (productInfo->BuyLimitType) {
        case ::BuyLimitType::Daily: return Lobby::ResetTimeHelper::CheckDailyReset(clock_, history->LastUpdateTime);
        case ::BuyLimitType::Weekly: return Lobby::ResetTimeHelper::CheckWeeklyReset(clock_, history->LastUpdateTime);
        case ::BuyLimitType::Monthly: return Lobby::ResetTimeHelper::CheckMonthlyReset(clock_, history->LastUpdateTime);
        default: return false;
    }
}

bool ShopService::CheckCondition(const StaticData::ProductInfo* productInfo) { return productInfo != nullptr && productInfo->CanBuy(); }

platform::Task<bool> ShopService::CheckCanPurchase(const StaticData::ProductInfo* productInfo) {
    if (productInfo == nullptr) co_return false;
    const auto history = MyInfo::ShopHistories().Get(productInfo->Key());
    if (history && IsResetShopHistory(history.get(), productInfo)) {
        // Taken out of the cache before the deletion is awaited, so the rest of the purchase runs
        // without the old history. ConfirmPurchase then finds none: SaveHistory starts a new one,
        // and a product with DoubleRewardWhenFirstPurchase counts as a first purchase again.
        MyInfo::ShopHistories().Remove(productInfo->Key());
        platform::Task<bool> removal = DeleteSettled(history);
        co_await removal;
    }
    co_return CheckCondition(productInfo);
}

// The id is taken by value because the coroutine still needs its data after the caller has moved
// on. An unknown id returns before the lock is shown; past LockShow, each co_return has a
// LockClose ahead of it, and a new exit needs the same.
platform::Task<void> ShopService::Purchase(std::string productId) {
    const auto* product = FindProduct(productId);
    if (product == nullptr) co_return;
    ServiceNeighbours::LockShow();
    auto batch = TabulonManager::Instance().GetBatch();
    auto rewardInfo = std::make_shared<StaticData::RewardInfo>();
    LogAndProgress logAndProgress;
    platform::Task<bool> check = CheckCanPurchase(product);
    const bool allowed = co_await check;
    // The overload runs only when the check allowed it. On a refusal the batch and the collected
    // progress go out of scope without being committed or executed.
    if (!allowed || Purchase(batch, *product, *rewardInfo, logAndProgress) != ErrorCode::SUCCESS) {
        ServiceNeighbours::LockClose();
        co_return;
    }
    // Up to here the progress was only collected. It has to go into the batch after the last
    // AddChangeProgress and before the commit, or the purchase would be saved without its
    // counters.
    logAndProgress.Execute(batch, clock_);
    if (MyInfo::UserLog()) MyInfo::UserLog()->AddShopPurchaseLog(batch, clock_, *product, *rewardInfo);
    platform::Task<bool> commit = CommitSettled(batch);
    const bool committed = co_await commit;
    // Closed before the result is tested, so a failed commit releases the overlay too.
    ServiceNeighbours::LockClose();
    if (!committed) co_return;
    auto param = std::make_shared<EventDisp::OnPurchaseParam>();
    // The event and the popup below share this one bundle, so a listener that changed it would
    // change what the popup shows.
    param->RewardInfo = rewardInfo;
    EventDispatcher::Instance().SendMessage(EventDpType::OnPurchase, param);
    if (ShopCategoryTypeHelper::ShowRewardPopup(product->SubCategoryType)) {
        ServiceNeighbours::RewardPopup(rewardInfo, RewardPopupStyle{false, false, true});
    }
    ServiceNeighbours::Analytics("Purchase_" + product->Key());
}

// Box progress may be collected before payment because the caller executes it only on SUCCESS. A
// PartsBox with RewardCount 10 adds 10 to Open_Parts_Box and 10 to Open_Box; a box of another
// subcategory adds to Open_Box alone.
ErrorCode ShopService::Purchase(TabulonBatch& batch, const StaticData::ProductInfo& productInfo, StaticData::RewardInfo& rewardInfo,
                                LogAndProgress& logAndProgress) {
    if (productInfo.ShopCategory == ShopCategoryType::Box) {
        // Clamped at 0 first, since a negative count cast to uint64_t would become a huge number.
        const auto count = static_cast<uint64_t>(std::max(productInfo.RewardCount, 0));
        switch (productInfo.SubCategoryType) {
            case ShopSubCategoryType::PartsBox: logAndProgress.AddChangeProgress(ProgressKey::Open_Parts_Box, count); break;
            case ShopSubCategoryType::RuneBox: logAndProgress.AddChangeProgress(ProgressKey::Open_Rune_Box, count); break;
            case ShopSubCategoryType::CharacterBox: logAndProgress.AddChangeProgress(ProgressKey::Open_Character_Box, count); break;
            default: break;
        }
        logAndProgress.AddChangeProgress(ProgressKey::Open_Box, count);
    }
    const ErrorCode code = ConfirmPurchase(batch, productInfo, rewardInfo, logAndProgress);
    if (code != ErrorCode::SUCCESS) return code;
    logAndProgress.AddChangeProgress(ProgressKey::Buy_ShopItem, 1);
    if (productInfo.Payment == PaymentType::Ads) logAndProgress.AddChangeProgress(ProgressKey::Show_ADs, 1);
    return ErrorCode::SUCCESS;
}

ErrorCode ShopService::ConfirmPurchase(TabulonBatch& batch, const StaticData::ProductInfo& productInfo,
                                       StaticData::RewardInfo& rewardInfo, LogAndProgress& logAndProgress) {
    // Read before SaveHistory puts an entry in the cache; afterwards no purchase would look like
    // the first.
    const auto history = MyInfo::ShopHistories().Get(productInfo.Key());
    const bool firstPurchase = productInfo.DoubleRewardWhenFirstPurchase && !history;
    const bool isRewardMerge = IsExchange(productInfo.ShopCategory);
    // Stays the answer for a payment type that no case below handles.
    ErrorCode code = ErrorCode::InvalidCondition;
    switch (productInfo.Payment) {
        case PaymentType::Jewel:
        case PaymentType::Gold: code = PurchaseMoney(batch, productInfo, rewardInfo, logAndProgress, firstPurchase, isRewardMerge); break;
        case PaymentType::Ads:
        case PaymentType::Free: code = PurchaseFree(batch, productInfo, rewardInfo, logAndProgress, firstPurchase, isRewardMerge); break;
        case PaymentType::Material:
            code = PurchaseMaterial(batch, productInfo, rewardInfo, logAndProgress, firstPurchase, isRewardMerge);
            break;
        default: break;
    }
    if (code != ErrorCode::SUCCESS) return code;
    // Reached only once payment and grant have succeeded, so a refused purchase uses up none of
    // the buy limit.
    SaveHistory(batch, history, productInfo);
    return ErrorCode::SUCCESS;
}

ErrorCode ShopService::PurchaseMoney(TabulonBatch& batch, const StaticData::ProductInfo& productInfo, StaticData::RewardInfo& rewardInfo,
                                     LogAndProgress& logAndProgress, bool firstPurchase, bool isRewardMerge) {
    if (productInfo.Price <= 0) return ErrorCode::NotEnough;
    // ConfirmPurchase sends only Jewel and Gold here, so anything but Jewel means Gold.
    const MoneyType type = productInfo.Payment == PaymentType::Jewel ? MoneyType::Jewel : MoneyType::Gold;
    // The charge and the log use the same truncated amount: a price of 4.99 takes and logs 4.
    const int64_t price = WholePrice(productInfo.Price);
    const ErrorCode code = MoneyHelper::UseMoney(batch, type, price, &logAndProgress);
    if (code != ErrorCode::SUCCESS) return code;
    if (MyInfo::UserLog()) MyInfo::UserLog()->AddUseMoneyLog(batch, clock_, type, "Purchase_" + productInfo.Key(), price);
    // The bundle returned by GiveProduct is a temporary that lives until the end of this
    // statement, long enough for Merge to read it through the raw pointer.
    rewardInfo.Merge(GiveProduct(batch, productInfo, firstPurchase, logAndProgress).get(), isRewardMerge);
    return ErrorCode::SUCCESS;
}

// Takes no payment and cannot fail. The ad counter of an Ads product is added by the batch
// overload of Purchase, not here.
ErrorCode ShopService::PurchaseFree(TabulonBatch& batch, const StaticData::ProductInfo& productInfo, StaticData::RewardInfo& rewardInfo,
                                    LogAndProgress& logAndProgress, bool firstPurchase, bool isRewardMerge) {
    rewardInfo.Merge(GiveProduct(batch, productInfo, firstPurchase, logAndProgress).get(), isRewardMerge);
    return ErrorCode::SUCCESS;
}

ErrorCode ShopService::PurchaseMaterial(TabulonBatch& batch, const StaticData::ProductInfo& productInfo,
                                        StaticData::RewardInfo& rewardInfo, LogAndProgress& logAndProgress, bool firstPurchase,
                                        bool isRewardMerge) {
    // A price of 0 passes here, unlike in PurchaseMoney, but the player must still have a record
    // of the material.
    if (productInfo.MaterialId.empty() || productInfo.Price < 0) return ErrorCode::InvalidCondition;
    const auto material = MyInfo::Consumes().Get(productInfo.MaterialId);
    if (!material || !material->Use(static_cast<int32_t>(WholePrice(productInfo.Price)), &logAndProgress)) {
        return ErrorCode::InvalidCondition;
    }
    // Use gets no batch, so the lowered amount has to be queued here or it would not be saved with
    // the purchase.
    TabulonManager::Instance().AddSetBatch(&batch, material);
    rewardInfo.Merge(GiveProduct(batch, productInfo, firstPurchase, logAndProgress).get(), isRewardMerge);
    return ErrorCode::SUCCESS;
}

// Never returns null, which lets the payment methods merge the result unchecked; a product without
// a FixedRewardId gives an empty bundle. On a first purchase the count doubles, so RewardCount 5
// grants 10.
std::shared_ptr<StaticData::RewardInfo> ShopService::GiveProduct(TabulonBatch& batch, const StaticData::ProductInfo& productInfo,
                                                                 bool firstPurchase, LogAndProgress& logAndProgress) {
    if (productInfo.FixedRewardId.empty()) return std::make_shared<StaticData::RewardInfo>();
    const int32_t count = firstPurchase ? productInfo.RewardCount * 2 : productInfo.RewardCount;
    const bool free = productInfo.Payment == PaymentType::Ads || productInfo.Payment == PaymentType::Free;
    // This flag goes to the grant and is set for free or ad products outside the Box category. It
    // is separate from the one ConfirmPurchase passes to Merge, which depends on the exchange
    // categories.
    const bool isRewardMerge = free && productInfo.ShopCategory != ShopCategoryType::Box;
    auto granted = InternalService::RewardService::RewardShopProduct(batch, clock_, productInfo, count, ReasonType::Product, logAndProgress,
                                                                     isRewardMerge);
    return granted ? granted : std::make_shared<StaticData::RewardInfo>();
}

void ShopService::SaveHistory(TabulonBatch& batch, const std::shared_ptr<ShopHistory>& shopHistory, const StaticData::ProductInfo& productInfo) {
    // Works on a copy, so holders of the old pointer keep the old values: a history with Count 2
    // stays at 2 while the copy goes to 3 and replaces it in the cache.
    auto saved = shopHistory ? std::make_shared<ShopHistory>(*shopHistory) : std::make_shared<ShopHistory>();
    if (!shopHistory) saved->ProductId = productInfo.Key();
    saved->Count += 1;
    // IsResetShopHistory measures from this time, so each purchase moves the start of the
    // comparison.
    saved->LastUpdateTime = clock_.Utc;
    MyInfo::ShopHistories().Set(productInfo.Key(), saved);
    TabulonManager::Instance().AddSetBatch(&batch, saved);
}

platform::Task<void> ShopService::ResetAllShopHistory() {
    if (MyInfo::ShopHistories().Empty()) co_return;
    std::vector<std::shared_ptr<ShopHistory>> expired;
    for (const auto& [productId, history] : MyInfo::ShopHistories()) {
        const auto* product = FindProduct(productId);
        // A history whose product is no longer in the table is dropped as well, since no limit
        // type is left to judge it by.
        if (product == nullptr || IsResetShopHistory(history.get(), product)) expired.push_back(history);
    }
    // Removed in a second pass because erasing entries while the loop above walks the cache could
    // break its iteration. SaveHistory sets ProductId to the cache key, so both name the same
    // entry.
    for (const auto& history : expired) MyInfo::ShopHistories().Remove(history->ProductId);
    if (expired.empty()) co_return;
    platform::Task<bool> removal = DeleteListSettled(expired);
    co_await removal;
}

// Buys the points up to the next pass level for one fixed jewel price. The checks that can refuse
// run before the new points are cached or anything is queued.
platform::Task<void> ShopService::PurchaseSeasonPassPoint(std::shared_ptr<Model::DB::SeasonPass> seasonPass,
                                                          const StaticData::SeasonPassInfo* seasonPassInfo) {
    if (!seasonPass) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NotEnough), "PurchaseSeasonPassPoint() SeasonPass == NULL");
        co_return;
    }
    const auto* ownSeason = seasonPass->Info();
    const auto* season = seasonPassInfo != nullptr ? seasonPassInfo : ownSeason;
    // The cap comes from the pass's own season even when another season info is passed in. Without
    // an own season it is 0, so a pass at 0 points or more is refused below.
    const int64_t maxPoint = ownSeason != nullptr ? ownSeason->GetPassPoint(ownSeason->GetMaxLevel()) : 0;
    if (seasonPass->PassPoint >= maxPoint || season == nullptr) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NotEnough), "PurchaseSeasonPassPoint() Already MaxPoint");
        co_return;
    }
    LogAndProgress logAndProgress;
    const auto jewel = MyInfo::Monies().Get(MoneyType::Jewel);
    // Use charges the cached jewels at once, so this has to stay the last check; a refusal added
    // after it would leave them spent.
    if (!jewel || !jewel->Use(kSeasonPassPointPrice, &logAndProgress)) {
        ErrorLog(static_cast<int32_t>(ErrorCode::NotEnough), "PurchaseSeasonPassPoint() Not Enough Jewel");
        ServiceNeighbours::Toast(CodeLocale::Service_UI_NotEnough_Jewel);
        co_return;
    }
    const int32_t level = seasonPass->GetNextLevel();
    auto raised = std::make_shared<Model::DB::SeasonPass>(*seasonPass);
    // The points are set to the level's threshold, not added to. With 250 points, a next level at
    // 300 and a cap of 1000 the pass goes to 300; a threshold above the cap would stop at 1000.
    raised->PassPoint = std::min<int64_t>(season->GetPassPoint(level), maxPoint);
    auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    tabulon.AddSetBatch(&batch, raised);
    tabulon.AddSetBatch(&batch, jewel);
    MyInfo::SeasonPasses().Set(raised->Id, raised);
    logAndProgress.Execute(batch, clock_);
    // Sent after the cache holds the raised pass, so listeners that read it there see the new
    // points; it does not wait for the commit.
    EventDispatcher::Instance().SendMessage(EventDpType::OnSeasonPassPurchasePoint);
    platform::Task<bool> commit = CommitSettled(batch);
    co_await commit;
}

}  // namespace QARVO::Server::Service
