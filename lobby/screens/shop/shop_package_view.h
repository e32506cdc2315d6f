#pragma once

#include "lobby/screens/shop/abstract_shop_view.h"
#include "lobby/screens/shop/shop_panel.h"

namespace QARVO::Lobby::Shop {

// The package view: the free, weekly and monthly package panels, one shown at a time by its
// category tab, and the terms of service.
class ShopPackageView : public AbstractShopView {
public:
    static constexpr double kFadeTime = 0.2;

    void Init(AbstractProductElement::BuyAction onClickBuy, ShopCategoryType categoryType) override;
    void SetData(ShopCategoryType category);
    void Refresh(bool isFade) override;
    void OnClick_ShopCategoryType(ShopCategoryTab& tab) override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        AbstractShopView::DeclareFields(fields);
        fields.Reference("_freePanel", &ShopPackageView::_freePanel)
            .Reference("_weeklyPanel", &ShopPackageView::_weeklyPanel)
            .Reference("_monthlyPanel", &ShopPackageView::_monthlyPanel)
            .Reference("_termsOfServiceBt", &ShopPackageView::_termsOfServiceBt);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<ShopPanel> _freePanel;
    platform::Ref<ShopPanel> _weeklyPanel;
    platform::Ref<ShopPanel> _monthlyPanel;
    platform::Ref<platform::Button> _termsOfServiceBt;
};

}  // namespace QARVO::Lobby::Shop
