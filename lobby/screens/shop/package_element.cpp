/*
 * Draws a package cell from the base product itself, where OneProductElement asks
 * GetCurProductInfo which row to offer. SetData settles the product and CanBuy's verdict first,
 * because the sale tag, price, timer, button and badge all depend on them. The limit's countdown
 * and disabled look come from the functions shared with OneProductElement.
 */
#include "lobby/screens/shop/package_element.h"

#include "data/static_data/product_info.h"
#include "lobby/screens/shop/one_product_element.h"
#include "lobby/screens/shop/shop_helper.h"
#include "ui/rewards/reward_element_helper.h"

namespace QARVO::Lobby::Shop {

void PackageElement::Awake() {
    if (platform::Button* button = _buyBt.Get()) button->onClick.AddListener([this] { OnClick_Buy(); });
}

void PackageElement::OnDestroy() {
    if (platform::Button* button = _buyBt.Get()) button->onClick.RemoveAllListeners();
}

void PackageElement::SetData() {
    AbstractProductElement::SetData();
    CurproductInfo = BaseProductInfo;
    if (CurproductInfo == nullptr) return;
    // CancelReason is written here and tells a reached limit apart from other refusals further
    // down.
    EnableBuy = CanBuy(*CurproductInfo, CancelReason);
    if (platform::SceneObject* sale = _sale.Get()) sale->SetActive(EnableBuy);
    ShopHelper::SetPrice(CurproductInfo, _priceImage.Get(), *_priceText, EnableBuy, BuyRemainCount);
    QARVO::Common::UI::RewardElementHelper::SetRewardElements(CurproductInfo->FixedRewardInfo, _rewardElements, true, false, true);
    if (::QvText* name = _value.Get()) name->SetLocale(CurproductInfo->Name());
    ShowRefreshTimer(_remainTimer.Get(), CancelReason == ShopBuyCancelReason::BuyLimit, CurproductInfo, *this);
    ShowLimitLook(_buyBt.Get(), CancelReason == ShopBuyCancelReason::BuyLimit);
    // The badge goes by the way of payment, not by the shop category: an advert offer shows it
    // while it can be taken.
    if (RedDot::RedDotView* badge = _redDotView.Get()) badge->Active(CurproductInfo->Payment == PaymentType::Ads && EnableBuy);
}

}  // namespace QARVO::Lobby::Shop
