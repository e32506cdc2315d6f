/*
 * Shows one exchange offer and turns a press on its button into a purchase callback. SetData looks
 * up how much of the material the player owns and compares it once with the price; the count text,
 * the button's look and the badge all follow from that one result. It also stores the product and
 * the callback, which the press handler and RefreshCellView read later.
 */
#include "lobby/screens/shop/exchange_cell_view.h"

#include <cmath>
#include <string>

#include "data/static_data/product_info.h"
#include "lobby/screens/shop/shop_screen_neighbours.h"
#include "player/my_info/my_info.h"
#include "ui/helpers/tooltip_helper.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/visual/color_constant.h"

namespace {

// Rounds to the nearest whole number instead of cutting off, so a price held as 29.9999 prints as
// "30" without decimals.
std::string WholeNumber(float value) { return std::to_string(static_cast<long long>(std::lround(value))); }

}  // namespace

void ExchangeCellView::Awake() {
    if (::UI::QvButton* button = _exchangeButton.Get()) button->onClick.AddListener([this] { OnClick_Exchange(); });
}

void ExchangeCellView::OnDestroy() {
    if (::UI::QvButton* button = _exchangeButton.Get()) button->onClick.RemoveAllListeners();
}

void ExchangeCellView::Init(platform::RectTransform* container) {
    if (::UI::ForceUpdateChildUI* sizer = _forceUpdateUI.Get()) sizer->UpdateWidth(container);
}

void ExchangeCellView::SetData(const QARVO::StaticData::ProductInfo* productInfo, BuyAction onClickBuy) {
    // Stored before the null check, so an empty cell also forgets its former product and
    // OnClick_Exchange ignores presses on it.
    _productInfo = productInfo;
    _onClickBuy = std::move(onClickBuy);
    if (_productInfo == nullptr) return;
    std::shared_ptr<QARVO::Model::DB::Consume> material;
    if (const auto* owned = MyInfo::Consumes().Find(_productInfo->MaterialId); owned && *owned) material = *owned;
    // Without an owned entry a zero-count one takes its place, so the slot still shows the
    // material and the text reads like "0/30".
    if (!material) material = std::make_shared<QARVO::Model::DB::Consume>(_productInfo->MaterialId, 0);

    if (::QvText* name = _nameText.Get()) name->SetLocale(_productInfo->Name());
    // Owning exactly the price is enough: at a price of 30, a count of 30 passes and 29 does not.
    const bool affordable = _productInfo->Price <= static_cast<float>(material->Count);
    if (QARVO::Lobby::Common::ItemSlotElement* slot = _materialElement.Get()) {
        slot->SetConsume(material, [this](const std::shared_ptr<QARVO::Lobby::Common::ItemSlotElement::Model>& model) { OnClickModel(model); });
        const std::string owned = std::to_string(material->Count);
        const std::string price = WholeNumber(_productInfo->Price);
        // With 35 owned at a price of 30 the text is "35/30"; with 12 owned only the "12" is
        // coloured. The first character of the hex text is dropped because the colour tag writes
        // its own "#".
        slot->SetCountText(affordable ? owned + "/" + price
                                      : "<color=#" + ::UI::ColorConstant::NotEnoughColor().ToHex().substr(1) + ">" + owned + "</color>/" + price);
    }
    if (QARVO::Common::UI::RewardElement* reward = _rewardElement.Get()) {
        QARVO::Common::UI::RewardElementHelper::SetRewardElementOnce(_productInfo->FixedRewardInfo, *reward, true, false);
    }
    if (::UI::QvButton* button = _exchangeButton.Get()) button->SetEnable(affordable, true);
    if (QARVO::Lobby::RedDot::RedDotView* badge = _redDotView.Get()) badge->Active(affordable);
}

// The callback goes in by value, so SetData moves from a copy and the member is not emptied by its
// own refresh.
void ExchangeCellView::RefreshCellView() { SetData(_productInfo, _onClickBuy); }

void ExchangeCellView::OnClickModel(const std::shared_ptr<QARVO::Lobby::Common::ItemSlotElement::Model>& model) {
    // The cast gives null for a missing model or one of another type, and then no tooltip opens.
    const auto consume = std::dynamic_pointer_cast<QARVO::Model::DB::Consume>(model);
    if (!consume) return;
    QARVO::Lobby::Common::ItemSlotElement* slot = _materialElement.Get();
    TooltipHelper::ShowTooltip(consume->Id, slot ? &slot->Owner() : nullptr, false, true);
}

void ExchangeCellView::OnClick_Exchange() {
    const ::UI::QvButton* button = _exchangeButton.Get();
    if (button == nullptr || _productInfo == nullptr) return;
    // A press can arrive while the button has its disabled look, so the state left by the last
    // SetData decides between toast and purchase.
    if (!button->Enabled()) {
        QARVO::Lobby::Shop::ShopScreenNeighbours::Toast(CodeLocale::Service_UI_NotEnough_SoulPiece);
        return;
    }
    if (_onClickBuy) _onClickBuy(_productInfo->Key());
}
