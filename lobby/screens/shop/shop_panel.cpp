/*
 * Passes the buy callback and redraws on to a panel's cells, and finds a cell or its buy button by
 * product id. The pop-ins of one redraw share a single sequence, which the next redraw completes
 * before starting its own.
 */
#include "lobby/screens/shop/shop_panel.h"

#include "data/static_data/product_info.h"
#include "lobby/screens/shop/shop_screen_neighbours.h"
#include "platform/tween/tweens.h"
#include "platform/ui/layout_rebuilder.h"

namespace QARVO::Lobby::Shop {

void ShopPanel::Init(AbstractProductElement::BuyAction onClickBuy) {
    for (const auto& element : _elements) {
        if (AbstractProductElement* cell = element.Get()) cell->Init(onClickBuy);
    }
    // Done after the cells are initialised, so the layout is computed from their state at that
    // point.
    if (platform::RectTransform* rect = _rect.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void ShopPanel::SetData(bool isFade, double time) {
    // A pop-in still under way ends where it would have, so that no cell stays shrunk.
    CompleteSequence();
    _sequence = platform::NewSequence();
    for (const auto& element : _elements) {
        AbstractProductElement* cell = element.Get();
        if (cell == nullptr) continue;
        // The cell is filled before its pop-in is added to the shared sequence.
        cell->SetData();
        if (isFade) cell->Fade(_sequence, time);
    }
}

void ShopPanel::CompleteSequence() {
    if (_sequence.IsActive()) _sequence.Complete();
}

AbstractProductElement* ShopPanel::GetProductElement(const std::string& productId) const {
    for (const auto& element : _elements) {
        AbstractProductElement* cell = element.Get();
        // Missing cells and cells without a base product are passed over, so an unmatched id gives
        // null.
        if (cell != nullptr && cell->BaseProductInfo != nullptr && cell->BaseProductInfo->Key() == productId) return cell;
    }
    return nullptr;
}

platform::Button* ShopPanel::GetProductBuyButton(const std::string& productId) const {
    AbstractProductElement* cell = GetProductElement(productId);
    return cell ? cell->BuyButton() : nullptr;
}

void MoneyPanel::Awake() {
    if (platform::Button* terms = _termsOfServiceBt.Get()) terms->onClick.AddListener([] { ShopScreenNeighbours::TermsOfService(); });
}

void MoneyPanel::OnDestroy() {
    if (platform::Button* terms = _termsOfServiceBt.Get()) terms->onClick.RemoveAllListeners();
}

}  // namespace QARVO::Lobby::Shop
