#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/records/record_hooks.h"
#include "data/records/string_key_data.h"
#include "data/static_data/period_text.h"
#include "data/static_data/shop_sub_category_type.h"
#include "data/static_data/shop_vocabulary.h"
#include "data/vocabulary/row_contracts.h"

namespace QARVO::StaticData {

class FixedRewardInfo;

// A product of the in-game shop: its tab, price and payment, the fixed reward it grants per unit and
// how many units a purchase grants, its purchase limit and its sale window.
class ProductInfo : public StringKeyData, public IHasNameDesc, public IVerifiable, public IPostProcessable, public DatedRow {
public:
    std::string IconName;
    ShopCategoryType ShopCategory = ShopCategoryType::Box;
    ShopSubCategoryType SubCategoryType = ShopSubCategoryType::Undefined;
    PaymentType Payment = PaymentType::Undefined;
    // The material paid for a product bought with materials.
    std::string MaterialId;
    float Price = 0;
    std::string FixedRewardId;
    int32_t RewardCount = 0;
    // Shown as the product's value when a purchase is confirmed; "'" stands for ",".
    std::string Value;
    const StaticData::FixedRewardInfo* FixedRewardInfo = nullptr;
    ::BuyLimitType BuyLimitType = ::BuyLimitType::Unlimited;
    // Purchases allowed per limit period; 0 means no limit.
    int32_t BuyLimitCount = 0;
    bool DoubleRewardWhenFirstPurchase = false;

    std::string Name() const { return "Data_ProductInfo_" + Key() + "_Name"; }
    std::string Desc() const { return "Data_ProductInfo_" + Key() + "_Desc"; }
    Locale GetName() const override { return Locale(Name()); }
    Locale GetDesc() const override { return Locale(Desc()); }

    // A product must name a fixed reward that exists, and one paid in materials a material that
    // exists, so that no purchase takes a payment and grants nothing.
    bool Verify(std::string& log) const override;
    void PostProcess() override;

    // Whether the player's purchases of the product since the last reset are below the limit.
    bool CanBuy() const;
    // Whether the player holds at least Price of the material.
    bool CanExchange() const;
    std::string ToValueString() const;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(),
                              std::tuple{Member("IconName", &ProductInfo::IconName), Member("ShopCategory", &ProductInfo::ShopCategory),
                                         Member("SubCategoryType", &ProductInfo::SubCategoryType), Member("Payment", &ProductInfo::Payment),
                                         Member("MaterialId", &ProductInfo::MaterialId), Member("Price", &ProductInfo::Price),
                                         Member("FixedRewardId", &ProductInfo::FixedRewardId),
                                         Member("RewardCount", &ProductInfo::RewardCount), Member("Value", &ProductInfo::Value),
                                         Member("BuyLimitType", &ProductInfo::BuyLimitType),
                                         Member("BuyLimitCount", &ProductInfo::BuyLimitCount),
                                         Member("DoubleRewardWhenFirstPurchase", &ProductInfo::DoubleRewardWhenFirstPurchase),
                                         PeriodMember()});
    }
};

}  // namespace QARVO::StaticData
