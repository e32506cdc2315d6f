/*
 * Declares a shop view with one panel, whose cells are redrawn by Refresh and whose visibility
 * follows the category given to SetData.
 */
#pragma once

#include "lobby/screens/shop/abstract_shop_view.h"
#include "lobby/screens/shop/shop_panel.h"

namespace QARVO::Lobby::Shop {

// The luxury view: one panel of product cells, shown on the luxury category.
class ShopLuxuryView : public AbstractShopView {
public:
    static constexpr double kFadeTime = 0.2;

    void Init(AbstractProductElement::BuyAction onClickBuy, ShopCategoryType categoryType) override;
    void SetData(ShopCategoryType category);
    void Refresh(bool isFade) override;
    void OnClick_ShopCategoryType(ShopCategoryTab& tab) override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // The base class's fields are declared here too, or the references it holds would be
        // missing from this view's declarations.
        AbstractShopView::DeclareFields(fields);
        fields.Reference("_luxuryPanel", &ShopLuxuryView::_luxuryPanel);
    }

private:
    platform::Ref<ShopPanel> _luxuryPanel;
};

}  // namespace QARVO::Lobby::Shop
