#pragma once

#include "lobby/screens/shop/abstract_product_element.h"
#include "lobby/shell/red_dot/red_dot_view.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "ui/visual/remain_timer.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Shop {

// A cell offering one product (or the next row of its series while that one can be bought): icon,
// name, price label, the refresh timer of a reached limit and, for free offers, a badge.
class OneProductElement : public AbstractProductElement {
public:
    platform::Button* BuyButton() const override { return _buyBt.Get(); }
    void SetData() override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        AbstractProductElement::DeclareFields(fields);
        fields.Reference("_priceImage", &OneProductElement::_priceImage)
            .Reference("_priceText", &OneProductElement::_priceText, platform::Need::Required)
            .Reference("_buyBt", &OneProductElement::_buyBt, platform::Need::Required)
            .Reference("_icon", &OneProductElement::_icon)
            .Reference("_value", &OneProductElement::_value)
            .Reference("_remainTimer", &OneProductElement::_remainTimer)
            .Reference("_redDotView", &OneProductElement::_redDotView);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Image> _priceImage;
    platform::Ref<::QvText> _priceText;
    platform::Ref<platform::Button> _buyBt;
    platform::Ref<platform::Image> _icon;
    platform::Ref<::QvText> _value;
    platform::Ref<UI::RemainTimer> _remainTimer;
    platform::Ref<RedDot::RedDotView> _redDotView;
};

// Shows a reached buy limit's countdown to the limit's restart, and redraws the cell when it ends so
// the offer comes back; hides the timer otherwise.
void ShowRefreshTimer(UI::RemainTimer* timer, bool limitReached, const StaticData::ProductInfo* productInfo,
                      AbstractProductElement& cell);

// A spent offer's buy button takes its disabled look (it stays pressable and refuses silently), so a
// paid-out free offer no longer looks like one waiting to be taken.
void ShowLimitLook(platform::Button* buyButton, bool limitReached);

}  // namespace QARVO::Lobby::Shop
