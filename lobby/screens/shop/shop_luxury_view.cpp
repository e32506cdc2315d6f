/*
 * Drives a view with a single product panel: Init hands on the buy callback, then both it and a
 * tab tap go through SetData, which stores the category, shows or hides the panel and redraws it.
 */
#include "lobby/screens/shop/shop_luxury_view.h"

namespace QARVO::Lobby::Shop {

void ShopLuxuryView::Init(AbstractProductElement::BuyAction onClickBuy, ShopCategoryType) {
    // Copied first, because the next line moves the parameter away.
    _onClickBuy = onClickBuy;
    if (ShopPanel* panel = _luxuryPanel.Get()) panel->Init(std::move(onClickBuy));
    SetData(ShopCategoryType::Luxury);
}

void ShopLuxuryView::SetData(ShopCategoryType category) {
    _shopCategory = category;
    SetTab();
    if (ShopPanel* panel = _luxuryPanel.Get()) panel->Owner().SetActive(category == ShopCategoryType::Luxury);
    Refresh(false);
}

void ShopLuxuryView::Refresh(bool isFade) {
    if (ShopPanel* panel = _luxuryPanel.Get()) panel->SetData(isFade, kFadeTime);
    SetTab();
}

void ShopLuxuryView::OnClick_ShopCategoryType(ShopCategoryTab& tab) {
    if (tab.CategoryType() != _shopCategory) SetData(tab.CategoryType());
    PlayClickSound();
}

}  // namespace QARVO::Lobby::Shop
