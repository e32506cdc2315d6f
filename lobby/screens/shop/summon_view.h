/*
 * Declares the link between the summon popup and one product cell. The popup calls Init once with
 * its buy callback, then Select and SetData when the category is shown and Deselect when it is
 * left.
 */
#pragma once

#include "data/static_data/shop_sub_category_type.h"
#include "lobby/screens/shop/two_product_element.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas_group.h"

namespace QARVO::Lobby::Summon {

// One box category of the summon popup: its three-option product cell.
class SummonView : public platform::Component {
public:
    ShopSubCategoryType SummonViewType() const { return _summonViewType; }
    Shop::TwoProductElement* ProductElement() const { return _productElement.Get(); }

    virtual void Init(Shop::AbstractProductElement::BuyAction onClickBuy);
    virtual void Select();
    virtual void Deselect();
    // Redraws the product cell.
    void SetData();
    // The button of the cell's first option, or null without a cell.
    platform::Button* GetProductButton() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_summonViewType", &SummonView::_summonViewType)
            .Reference("_canvasGroup", &SummonView::_canvasGroup)
            .Reference("_productElement", &SummonView::_productElement, platform::Need::Required);
    }

private:
    // The key under which SummonPopup stores this view, so it must differ between views.
    ShopSubCategoryType _summonViewType = ShopSubCategoryType::Undefined;
    // Optional: without a group, Select and Deselect change nothing.
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<Shop::TwoProductElement> _productElement;
};

}  // namespace QARVO::Lobby::Summon
