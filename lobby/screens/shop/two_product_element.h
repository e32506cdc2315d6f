#pragma once

#include <string>

#include "lobby/screens/shop/abstract_product_element.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "ui/visual/remain_timer.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Shop {

// A cell offering one box in three purchase options (each its own product row, or the next row of
// its series while that one can be bought), with the box's drop rates behind an info button. When
// the player holds more than 600 unworn runes (the rune box) or parts (the parts box) that can
// combine, every option offers combine-all instead of buying.
class TwoProductElement : public AbstractProductElement {
public:
    static constexpr const char* kRuneBoxId = "410101";
    static constexpr const char* kPartsBoxId = "400301";
    static constexpr size_t kInventoryLimit = 600;

    const StaticData::ProductInfo* _product2Info = nullptr;
    const StaticData::ProductInfo* _product3Info = nullptr;
    bool EnableBuy2 = false;
    bool EnableBuy3 = false;
    ShopBuyCancelReason CancelReason2 = ShopBuyCancelReason::UnDefined;
    ShopBuyCancelReason CancelReason3 = ShopBuyCancelReason::UnDefined;

    platform::Button* BuyButton() const override { return _buyBt.Get(); }
    void SetData() override;
    void OnClick_Buy() override;
    void OnClick_Buy2();
    void OnClick_Buy3();
    void OnClick_ShowInfo();
    // False, after offering combine-all, when the box's gear is past the inventory limit.
    bool CheckInvenWeight();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        AbstractProductElement::DeclareFields(fields);
        fields.Reference("_priceImage", &TwoProductElement::_priceImage)
            .Reference("_priceText", &TwoProductElement::_priceText, platform::Need::Required)
            .Reference("_buyBt", &TwoProductElement::_buyBt, platform::Need::Required)
            .Value("_product2ID", &TwoProductElement::_product2ID)
            .Reference("_price2Image", &TwoProductElement::_price2Image)
            .Reference("_price2Text", &TwoProductElement::_price2Text, platform::Need::Required)
            .Reference("_buy2Bt", &TwoProductElement::_buy2Bt, platform::Need::Required)
            .Value("_product3ID", &TwoProductElement::_product3ID)
            .Reference("_price3Image", &TwoProductElement::_price3Image)
            .Reference("_price3Text", &TwoProductElement::_price3Text, platform::Need::Required)
            .Reference("_buy3Bt", &TwoProductElement::_buy3Bt, platform::Need::Required)
            .Reference("_icon", &TwoProductElement::_icon)
            .Reference("_value", &TwoProductElement::_value)
            .Reference("_desc", &TwoProductElement::_desc)
            .Reference("_infoBt", &TwoProductElement::_infoBt)
            .Reference("_remainTimer", &TwoProductElement::_remainTimer);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Image> _priceImage;
    platform::Ref<::QvText> _priceText;
    platform::Ref<platform::Button> _buyBt;
    std::string _product2ID;
    platform::Ref<platform::Image> _price2Image;
    platform::Ref<::QvText> _price2Text;
    platform::Ref<platform::Button> _buy2Bt;
    std::string _product3ID;
    platform::Ref<platform::Image> _price3Image;
    platform::Ref<::QvText> _price3Text;
    platform::Ref<platform::Button> _buy3Bt;
    platform::Ref<platform::Image> _icon;
    platform::Ref<::QvText> _value;
    platform::Ref<::QvText> _desc;
    platform::Ref<platform::Button> _infoBt;
    platform::Ref<UI::RemainTimer> _remainTimer;
};

}  // namespace QARVO::Lobby::Shop
