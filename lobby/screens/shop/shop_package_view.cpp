/*
 * Switches between three package panels that share one buy callback. Init and a tap on another tab
 * both lead to SetData, which activates the panel matching the category and then calls Refresh.
 */
#include "lobby/screens/shop/shop_package_view.h"

#include "lobby/screens/shop/shop_screen_neighbours.h"

namespace QARVO::Lobby::Shop {
namespace {

void ShowPanel(const platform::Ref<ShopPanel>& panel, bool shown) {
    if (ShopPanel* target = panel.Get()) target->Owner().SetActive(shown);
}

}  // namespace

void ShopPackageView::Awake() {
    AbstractShopView::Awake();
    if (platform::Button* terms = _termsOfServiceBt.Get()) terms->onClick.AddListener([] { ShopScreenNeighbours::TermsOfService(); });
}

void ShopPackageView::OnDestroy() {
    if (platform::Button* terms = _termsOfServiceBt.Get()) terms->onClick.RemoveAllListeners();
}

void ShopPackageView::Init(AbstractProductElement::BuyAction onClickBuy, ShopCategoryType) {
    _onClickBuy = onClickBuy;
    for (const auto* panel : {&_freePanel, &_weeklyPanel, &_monthlyPanel}) {
        if (ShopPanel* target = panel->Get()) target->Init(onClickBuy);
    }
    // The category passed in is ignored, so this view opens on the monthly panel whatever the
    // caller asked for.
    SetData(ShopCategoryType::MonthlyPackage);
}

void ShopPackageView::SetData(ShopCategoryType category) {
    _shopCategory = category;
    SetTab();
    ShowPanel(_freePanel, category == ShopCategoryType::FreePackage);
    ShowPanel(_weeklyPanel, category == ShopCategoryType::WeeklyPackage);
    ShowPanel(_monthlyPanel, category == ShopCategoryType::MonthlyPackage);
    // Runs after the panels are switched, so the one just shown is redrawn at once, without a
    // fade.
    Refresh(false);
}

void ShopPackageView::Refresh(bool isFade) {
    // Hidden panels are redrawn as well, not just the active one.
    for (const auto* panel : {&_freePanel, &_weeklyPanel, &_monthlyPanel}) {
        if (ShopPanel* target = panel->Get()) target->SetData(isFade, kFadeTime);
    }
    SetTab();
}

void ShopPackageView::OnClick_ShopCategoryType(ShopCategoryTab& tab) {
    if (tab.CategoryType() != _shopCategory) SetData(tab.CategoryType());
    PlayClickSound();
}

}  // namespace QARVO::Lobby::Shop
