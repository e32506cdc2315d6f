/*
 * Opens a purchase confirmation, fills it and runs the opener's action when the player agrees.
 * Show starts Open without waiting for it; Open wraps the product and action in a fill step that
 * calls SetData on the popup. OnClick_Buy then closes the popup before it runs the action.
 */
#include "lobby/screens/shop/product_confirm_popup.h"

#include "data/static_data/product_info.h"
#include "lobby/screens/shop/shop_helper.h"
#include "ui/popup/popup_opening.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby::Shop {

void ProductConfirmPopup::Show(const StaticData::ProductInfo* productInfo, std::function<void()> onClickBuy) {
    platform::FireAndForget(Open(productInfo, std::move(onClickBuy)), "product confirmation");
}

platform::Task<void> ProductConfirmPopup::Open(const StaticData::ProductInfo* productInfo, std::function<void()> onClickBuy) {
    // The lambda is mutable so that it can move the captured action on into the popup; after one
    // run the capture is used up.
    auto fill = [productInfo, onClickBuy = std::move(onClickBuy)](ProductConfirmPopup& popup) mutable {
        popup.SetData(productInfo, std::move(onClickBuy));
    };
    return UI::OpenPopup<ProductConfirmPopup>(Path, {.fill = std::move(fill)});
}

void ProductConfirmPopup::OnEnable() {
    // Added on each enable and removed on each disable, so showing the same instance again does
    // not stack listeners and run one press twice.
    if (platform::Button* buy = _buyButton.Get()) buy->onClick.AddListener([this] { OnClick_Buy(); });
}

void ProductConfirmPopup::OnDisable() {
    if (platform::Button* buy = _buyButton.Get()) buy->onClick.RemoveAllListeners();
}

void ProductConfirmPopup::SetData(const StaticData::ProductInfo* productInfo, std::function<void()> onClickBuy) {
    _productInfo = productInfo;
    _onClickBuy = std::move(onClickBuy);
    // Always drawn in the buyable look, and a remaining count of 0 keeps the "(n)" suffix off
    // advert offers. SetPrice does its own null check, so this may precede the one below.
    if (::QvText* price = _priceText.Get()) ShopHelper::SetPrice(_productInfo, _priceImage.Get(), *price, true, 0);
    if (_productInfo == nullptr) return;
    if (::QvText* value = _valueText.Get()) value->SetText(_productInfo->Value);
    if (::QvText* name = _name.Get()) name->SetLocale(_productInfo->Name());
    if (platform::Image* picture = _productImage.Get()) picture->SetSprite(UI::Constant::Shop::LoadProductImage(_productInfo->IconName));
}

void ProductConfirmPopup::OnClick_Buy() {
    // The action may open another popup; it runs once this one has begun to close.
    std::function<void()> onClickBuy = _onClickBuy;
    Close();
    // With an empty action the press just closes the popup.
    if (onClickBuy) onClickBuy();
}

}  // namespace QARVO::Lobby::Shop
