/*
 * Judges whether a shop product can be bought and turns a click into a refusal or a call to the
 * screen. SetData finds the cell's base row; CanBuy weighs the purchase limit first and the
 * player's goods second, and OnClick_Buy acts on the stored reason without judging again. Purchase
 * counts and refresh times come from the shop history, read against the server clock. CanBuy also
 * writes BuyRemainCount, even when GetCurProductInfo calls it for another row, so the order of
 * these calls matters.
 */
#include "lobby/screens/shop/abstract_product_element.h"

#include <algorithm>
#include <charconv>

#include "app/game_manager.h"
#include "data/static_data/product_info.h"
#include "data/store/static_info.h"
#include "foundation/time/reset_time_helper.h"
#include "lobby/screens/shop/shop_screen_neighbours.h"
#include "platform/tween/transform_tweens.h"
#include "player/db/consume.h"
#include "player/db/money.h"
#include "player/db/shop_history.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby::Shop {
namespace {

const ServerTime& Clock() { return GameManager::Instance().ServerTime(); }

// Whether the limit period the history was counted in has ended since.
bool PeriodRestarted(const Model::DB::ShopHistory& history, ::BuyLimitType limitType) {
    switch (limitType) {
        case ::BuyLimitType::Daily: return ResetTimeHelper::CheckDailyReset(Clock(), history.LastUpdateTime);
        case ::BuyLimitType::Weekly: return ResetTimeHelper::CheckWeeklyReset(Clock(), history.LastUpdateTime);
        case ::BuyLimitType::Monthly: return ResetTimeHelper::CheckMonthlyReset(Clock(), history.LastUpdateTime);
        // A limit without a period never restarts, so its count runs on for good.
        default: return false;
    }
}

int32_t PurchasesThisPeriod(const StaticData::ProductInfo& productInfo) {
    const auto history = MyInfo::ShopHistories().Get(productInfo.Key());
    // With a daily limit, a count of 3 last updated before today's reset yields 0, and one updated
    // since yields 3.
    if (!history || PeriodRestarted(*history, productInfo.BuyLimitType)) return 0;
    return history->Count;
}

}  // namespace

const StaticData::ProductInfo* AbstractProductElement::FindProduct(const std::string& productId) {
    const auto& table = StaticInfo::Instance().ProductInfo;
    // Null for an empty id or an absent table, so callers have to check the result.
    return table && !productId.empty() ? (*table)[productId] : nullptr;
}

void AbstractProductElement::Init(BuyAction onClickBuy) { OnClick = std::move(onClickBuy); }

void AbstractProductElement::SetData() { BaseProductInfo = FindProduct(_productID); }

void AbstractProductElement::OnClick_Buy() {
    // BuyProduct stands first, so a shortage shows its toast even while no product or callback is
    // set.
    if (!BuyProduct(CancelReason) || CurproductInfo == nullptr || !OnClick) return;
    OnClick(CurproductInfo->Key());
}

bool AbstractProductElement::CanBuy(const StaticData::ProductInfo& productInfo, ShopBuyCancelReason& cancelReason) {
    cancelReason = ShopBuyCancelReason::UnDefined;
    const int32_t count = PurchasesThisPeriod(productInfo);
    const int32_t limit = productInfo.BuyLimitCount;
    BuyRemainCount = limit;
    // A negative limit blocks the product and leaves the reason UnDefined. Returning here also
    // keeps clamp from getting an upper bound below its lower one, which is undefined behaviour.
    if (limit < 0) return false;
    // With a limit of 5, 2 purchases leave 3, and 7 leave 0 rather than -2. A limit of 0 means
    // unlimited: the remainder is 0 too, but the check below lets it pass, so 0 alone does not
    // mean sold out.
    BuyRemainCount = std::clamp(limit - count, 0, limit);
    if (limit != 0 && count >= limit) {
        cancelReason = ShopBuyCancelReason::BuyLimit;
        return false;
    }
    float owned = 0;
    ShopBuyCancelReason shortage = ShopBuyCancelReason::UnDefined;
    switch (productInfo.Payment) {
        case PaymentType::Jewel:
            owned = static_cast<float>(MyInfo::GetMoney(MoneyType::Jewel)->Value());
            shortage = ShopBuyCancelReason::NotEnoughJewel;
            break;
        case PaymentType::Gold:
            owned = static_cast<float>(MyInfo::GetMoney(MoneyType::Gold)->Value());
            shortage = ShopBuyCancelReason::NotEnoughGold;
            break;
        case PaymentType::Material: {
            const auto consume = MyInfo::Consumes().Get(productInfo.MaterialId);
            // No record of the material counts as a shortage before the price is even compared.
            if (!consume) {
                cancelReason = ShopBuyCancelReason::NotEnoughMaterial;
                return false;
            }
            owned = static_cast<float>(consume->Count);
            shortage = ShopBuyCancelReason::NotEnoughMaterial;
            break;
        }
        // Other payment kinds draw on no goods checked here, so the limit alone decides.
        default: return true;
    }
    // The exact price is enough: 100 owned buys at 100 but not at 101.
    if (productInfo.Price <= owned) return true;
    cancelReason = shortage;
    return false;
}

bool AbstractProductElement::BuyProduct(ShopBuyCancelReason cancelReason) {
    switch (cancelReason) {
        case ShopBuyCancelReason::NotEnoughGold: ShopScreenNeighbours::Toast(CodeLocale::Service_UI_NotEnough_Gold); return false;
        case ShopBuyCancelReason::NotEnoughJewel:
        case ShopBuyCancelReason::NotEnoughMaterial: ShopScreenNeighbours::Toast(CodeLocale::Service_UI_NotEnough_Jewel); return false;
        case ShopBuyCancelReason::RemainTime:
        // Refused without a toast, unlike the shortages above.
        case ShopBuyCancelReason::BuyLimit: return false;
        default: return true;
    }
}

const StaticData::ProductInfo* AbstractProductElement::GetCurProductInfo(const std::string& productId,
                                                                         const StaticData::ProductInfo* baseProductInfo) {
    int64_t number = 0;
    const char* end = productId.data() + productId.size();
    const auto parsed = std::from_chars(productId.data(), end, number);
    // The whole id has to be a number. "12a" parses as 12 but stops before the end, so the base
    // row is kept.
    if (productId.empty() || parsed.ec != std::errc() || parsed.ptr != end) return baseProductInfo;
    // "1001" looks up "1002". Leading zeros are lost on the way: "0012" looks up "13".
    const StaticData::ProductInfo* next = FindProduct(std::to_string(number + 1));
    if (next == nullptr) return baseProductInfo;
    ShopBuyCancelReason reason = ShopBuyCancelReason::UnDefined;
    // The local reason leaves CancelReason alone, but BuyRemainCount now belongs to the next row,
    // even if the base is returned. Call CanBuy on the chosen row before showing the count.
    return CanBuy(*next, reason) ? next : baseProductInfo;
}

platform::DateTime AbstractProductElement::GetRefreshTime(const StaticData::ProductInfo& productInfo) {
    const auto history = MyInfo::ShopHistories().Get(productInfo.Key());
    if (!history) return platform::DateTime::MinValue;
    switch (productInfo.BuyLimitType) {
        // Reckoned from the record's last update, not from now, so the answer can already lie in
        // the past.
        case ::BuyLimitType::Daily: return ResetTimeHelper::GetNextDailyResetUTCTime(Clock(), history->LastUpdateTime);
        case ::BuyLimitType::Weekly: return ResetTimeHelper::GetNextWeeklyResetUTCTime(Clock(), history->LastUpdateTime);
        case ::BuyLimitType::Monthly: return ResetTimeHelper::GetNextMonthlyResetUTCTime(Clock(), history->LastUpdateTime);
        default: return platform::DateTime::MinValue;
    }
}

void AbstractProductElement::Fade(platform::Sequence& sequence, double time) {
    // Takes effect at once, not when the sequence gets there, so the cell stays invisible until
    // its turn. OutBack then overshoots full size before settling.
    Owner().GetTransform().SetLocalScale({0, 0, 0});
    sequence.Append(platform::ScaleTo(Owner(), 1.0f, time).SetEase(platform::Ease::OutBack));
}

}  // namespace QARVO::Lobby::Shop
