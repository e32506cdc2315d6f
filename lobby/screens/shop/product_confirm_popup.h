/*
 * Declares a confirmation popup that callers open through the static Show, giving a product and an
 * action to run on agreement. The private Open does the asynchronous part and passes both to
 * SetData once there is a popup to fill. The action stays in the popup until the buy button is
 * pressed.
 */
#pragma once

#include <functional>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/popup/base_popup.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::StaticData {
class ProductInfo;
}

namespace QARVO::Lobby::Shop {

// Asks the player to confirm buying one product: its picture, name, amount and price. Buying closes
// the popup and then runs the opener's action.
class ProductConfirmPopup : public UI::BasePopup {
public:
    // Handed to UI::OpenPopup to name the popup to open.
    static constexpr const char* Path = "ProductConfirmPopup";

    // Fire-and-forget.
    static void Show(const StaticData::ProductInfo* productInfo, std::function<void()> onClickBuy);

    // Called by Open's fill step. A null product leaves the texts and pictures as they were.
    void SetData(const StaticData::ProductInfo* productInfo, std::function<void()> onClickBuy);
    void OnClick_Buy();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // The base popup's fields are declared along with these, so both sets get bound.
        BasePopup::DeclareFields(fields);
        fields.Reference("_priceText", &ProductConfirmPopup::_priceText, platform::Need::Required)
            .Reference("_priceImage", &ProductConfirmPopup::_priceImage)
            .Reference("_productImage", &ProductConfirmPopup::_productImage)
            .Reference("_valueText", &ProductConfirmPopup::_valueText)
            .Reference("_name", &ProductConfirmPopup::_name)
            .Reference("_buyButton", &ProductConfirmPopup::_buyButton, platform::Need::Required);
    }

protected:
    // Pairs with OnDisable: one adds the buy button's listener, the other clears it.
    void OnEnable() override;
    void OnDisable() override;

private:
    static platform::Task<void> Open(const StaticData::ProductInfo* productInfo, std::function<void()> onClickBuy);

    platform::Ref<::QvText> _priceText;
    platform::Ref<platform::Image> _priceImage;
    platform::Ref<platform::Image> _productImage;
    platform::Ref<::QvText> _valueText;
    platform::Ref<::QvText> _name;
    platform::Ref<platform::Button> _buyButton;
    // Not owned; the row has to stay alive while the popup may read it.
    const StaticData::ProductInfo* _productInfo = nullptr;
    // May be empty. OnClick_Buy copies it to a local before closing, so the call does not depend
    // on this member.
    std::function<void()> _onClickBuy;
};

}  // namespace QARVO::Lobby::Shop
