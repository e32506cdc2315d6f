/*
 * Draws a shop cell for a single product and defines two free functions for a spent buy limit,
 * which PackageElement uses too. SetData runs the base class step, picks the row to offer, asks
 * CanBuy for a verdict and its reason, and hands these to the price label, timer, button and
 * badge. When the timer ends it calls SetData again, so the verdict is taken afresh.
 */
#include "lobby/screens/shop/one_product_element.h"

#include "data/static_data/product_info.h"
#include "lobby/screens/shop/shop_helper.h"
#include "ui/sprites/constant.h"
#include "ui/widgets/qv_button.h"

namespace QARVO::Lobby::Shop {

void ShowRefreshTimer(UI::RemainTimer* timer, bool limitReached, const StaticData::ProductInfo* productInfo,
                      AbstractProductElement& cell) {
    if (timer == nullptr) return;
    const bool show = limitReached && productInfo != nullptr;
    timer->Owner().SetActive(show);
    // A hidden timer is given no new time and no new callback.
    if (!show) return;
    // The callback may run after the cell is gone, so it keeps a Ref and asks it for the cell
    // instead of holding a plain reference.
    platform::Ref<AbstractProductElement> alive(cell);
    timer->SetData(AbstractProductElement::GetRefreshTime(*productInfo), {}, {}, true, [alive] {
        if (AbstractProductElement* owner = alive.Get()) owner->SetData();
    });
}

void ShowLimitLook(platform::Button* buyButton, bool limitReached) {
    // A null button or one of another button type fails the cast and is left alone.
    if (auto* button = dynamic_cast<UI::QvButton*>(buyButton)) button->SetEnable(!limitReached, true);
}

void OneProductElement::Awake() {
    if (platform::Button* button = _buyBt.Get()) button->onClick.AddListener([this] { OnClick_Buy(); });
}

void OneProductElement::OnDestroy() {
    if (platform::Button* button = _buyBt.Get()) button->onClick.RemoveAllListeners();
}

void OneProductElement::SetData() {
    AbstractProductElement::SetData();
    if (BaseProductInfo == nullptr) return;
    CurproductInfo = GetCurProductInfo(_productID, BaseProductInfo);
    // Also fills in CancelReason, which the timer and button lines below read, so it has to come
    // first.
    EnableBuy = CanBuy(*CurproductInfo, CancelReason);
    ShopHelper::SetPrice(CurproductInfo, _priceImage.Get(), *_priceText, EnableBuy, BuyRemainCount);
    if (platform::Image* icon = _icon.Get()) icon->SetSprite(UI::Constant::Shop::LoadProductImage(CurproductInfo->IconName));
    if (::QvText* name = _value.Get()) name->SetLocale(CurproductInfo->Name());
    ShowRefreshTimer(_remainTimer.Get(), CancelReason == ShopBuyCancelReason::BuyLimit, CurproductInfo, *this);
    ShowLimitLook(_buyBt.Get(), CancelReason == ShopBuyCancelReason::BuyLimit);
    if (RedDot::RedDotView* badge = _redDotView.Get()) badge->Active(CurproductInfo->ShopCategory == ShopCategoryType::Free && EnableBuy);
}

}  // namespace QARVO::Lobby::Shop
