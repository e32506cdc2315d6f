/*
 * Declares a list cell that is set up from outside in two steps: ShopExchangeView calls Init with
 * the list's container and then SetData with a product row and the purchase action. Both values
 * stay in the cell, so a later refresh or press needs no arguments. The widgets are references
 * bound through DeclareFields.
 */
#pragma once

#include <memory>

#include "lobby/screens/shop/abstract_product_element.h"
#include "lobby/shell/common/item_slot_element.h"
#include "lobby/shell/red_dot/red_dot_view.h"
#include "platform/ui/virtual_list_cell.h"
#include "ui/rewards/reward_element.h"
#include "ui/visual/force_update_child_ui.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::StaticData {
class ProductInfo;
}

// One exchange offer of the shop's exchange list: the material it costs with the owned count, what
// it gives, and the exchange button, which refuses with the shortage toast while the player has too
// little of the material.
class ExchangeCellView : public platform::VirtualListCell {
public:
    using BuyAction = QARVO::Lobby::Shop::AbstractProductElement::BuyAction;

    // Passes the container to the sizer for its width; without a sizer it does nothing.
    void Init(platform::RectTransform* container);
    // A null product is stored but leaves the widgets as they were.
    void SetData(const QARVO::StaticData::ProductInfo* productInfo, BuyAction onClickBuy);
    void OnClickModel(const std::shared_ptr<QARVO::Lobby::Common::ItemSlotElement::Model>& model);
    void OnClick_Exchange();
    // Draws the stored product again, which picks up a changed material count.
    void RefreshCellView() override;

    const QARVO::StaticData::ProductInfo* ProductInfo() const { return _productInfo; }
    ::UI::QvButton* ExchangeButton() const { return _exchangeButton.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // Only the exchange button is marked as required; the code still checks each reference for
        // null before using it.
        fields.Reference("_forceUpdateUI", &ExchangeCellView::_forceUpdateUI)
            .Reference("_nameText", &ExchangeCellView::_nameText)
            .Reference("_exchangeButton", &ExchangeCellView::_exchangeButton, platform::Need::Required)
            .Reference("_materialElement", &ExchangeCellView::_materialElement)
            .Reference("_rewardElement", &ExchangeCellView::_rewardElement)
            .Reference("_redDotView", &ExchangeCellView::_redDotView);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<::UI::ForceUpdateChildUI> _forceUpdateUI;
    platform::Ref<::QvText> _nameText;
    platform::Ref<::UI::QvButton> _exchangeButton;
    platform::Ref<QARVO::Lobby::Common::ItemSlotElement> _materialElement;
    platform::Ref<QARVO::Common::UI::RewardElement> _rewardElement;
    platform::Ref<QARVO::Lobby::RedDot::RedDotView> _redDotView;
    // Not owned, so the row must outlive its use here. Null until SetData supplies one.
    const QARVO::StaticData::ProductInfo* _productInfo = nullptr;
    // Receives the product's key on an accepted press; when empty, the press has no effect.
    BuyAction _onClickBuy;
};
