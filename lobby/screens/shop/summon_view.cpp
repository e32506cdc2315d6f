/*
 * Passes the popup's calls on to the product cell and shows or hides the view through its canvas
 * group.
 */
#include "lobby/screens/shop/summon_view.h"

#include "lobby/screens/shop/tab_view_looks.h"

namespace QARVO::Lobby::Summon {

void SummonView::Init(Shop::AbstractProductElement::BuyAction onClickBuy) {
    if (Shop::TwoProductElement* cell = _productElement.Get()) cell->Init(std::move(onClickBuy));
}

void SummonView::Select() { Shop::SetViewShown(_canvasGroup.Get(), true); }

// The component stays active while hidden, so its cell can still be reached and redrawn.
void SummonView::Deselect() { Shop::SetViewShown(_canvasGroup.Get(), false); }

void SummonView::SetData() {
    if (Shop::TwoProductElement* cell = _productElement.Get()) cell->SetData();
}

platform::Button* SummonView::GetProductButton() const {
    const Shop::TwoProductElement* cell = _productElement.Get();
    return cell ? cell->BuyButton() : nullptr;
}

}  // namespace QARVO::Lobby::Summon
