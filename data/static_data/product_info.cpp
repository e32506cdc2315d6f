/*
 * Checks a product row, links it to its fixed reward and tells whether the player may buy it.
 * Verify stops at the first fault, so the log names one at a time. CanBuy tests only the purchase
 * limit and CanExchange only the material held; neither looks at the sale window.
 */
#include "data/static_data/product_info.h"

#include <algorithm>

#include "data/static_data/store_tables.h"
#include "data/static_data/monthly_fee_product_check.h"
#include "player/my_info/my_info.h"

namespace QARVO::StaticData {

bool ProductInfo::Verify(std::string& log) const {
    log.clear();
    if (FixedRewardId.empty()) {
        log += "FixedRewardId is empty";
        return false;
    }
    if (!VerifyFixedRewardId(FixedRewardId, "FixedRewardId", log)) return false;
    if (Payment == PaymentType::Material && FindRow(StoreTables().MaterialInfo, MaterialId) == nullptr) {
        log += "key is not in MaterialInfo. MaterialId: " + MaterialId;
        return false;
    }
    if (ShopCategory == ShopCategoryType::MonthlyFee && !MonthlyFeeProductCheck::Verify(Key(), log)) return false;
    return true;
}

void ProductInfo::PostProcess() { FixedRewardInfo = FindFixedReward(FixedRewardId); }

bool ProductInfo::CanBuy() const {
    if (BuyLimitCount == 0) return true;
    const auto* history = MyInfo::ShopHistories().Find(Key());
    // No purchase record counts as -1, which is below every positive limit.
    const int32_t bought = history != nullptr && *history ? (*history)->Count : -1;
    return bought < BuyLimitCount;
}

bool ProductInfo::CanExchange() const {
    const auto* owned = MyInfo::Consumes().Find(MaterialId);
    // A material without a record counts as not enough, even at Price 0.
    return owned != nullptr && *owned && (*owned)->Count >= Price;
}

std::string ProductInfo::ToValueString() const {
    std::string text = Value;
    std::replace(text.begin(), text.end(), '\'', ',');
    return text;
}

}  // namespace QARVO::StaticData
