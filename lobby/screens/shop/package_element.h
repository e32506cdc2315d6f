#pragma once

#include <vector>

#include "lobby/screens/shop/abstract_product_element.h"
#include "lobby/shell/red_dot/red_dot_view.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "ui/rewards/reward_element.h"
#include "ui/visual/remain_timer.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Shop {

// A cell offering one package: its bundle as a row of reward cells, name, price label, a sale tag
// while it can be bought, the refresh timer of a reached limit and, for advert offers, a badge.
class PackageElement : public AbstractProductElement {
public:
    platform::Button* BuyButton() const override { return _buyBt.Get(); }
    void SetData() override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        AbstractProductElement::DeclareFields(fields);
        fields.Reference("_priceImage", &PackageElement::_priceImage)
            .Reference("_priceText", &PackageElement::_priceText, platform::Need::Required)
            .Reference("_buyBt", &PackageElement::_buyBt, platform::Need::Required)
            .ReferenceList("_rewardElements", &PackageElement::_rewardElements)
            .Reference("_value", &PackageElement::_value)
            .Reference("_remainTimer", &PackageElement::_remainTimer)
            .Reference("_sale", &PackageElement::_sale)
            .Reference("_redDotView", &PackageElement::_redDotView);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Image> _priceImage;
    platform::Ref<::QvText> _priceText;
    platform::Ref<platform::Button> _buyBt;
    std::vector<platform::Ref<QARVO::Common::UI::RewardElement>> _rewardElements;
    platform::Ref<::QvText> _value;
    platform::Ref<UI::RemainTimer> _remainTimer;
    platform::Ref<platform::SceneObject> _sale;
    platform::Ref<RedDot::RedDotView> _redDotView;
};

}  // namespace QARVO::Lobby::Shop
