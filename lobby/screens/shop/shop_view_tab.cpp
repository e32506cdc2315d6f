/*
 * Turns a click on a tab button into a callback carrying the tab's view type, and passes changes
 * of look on to that button. Awake attaches the listener, while Init supplies the callback it
 * calls.
 */
#include "lobby/screens/shop/shop_view_tab.h"

namespace QARVO::Lobby::Shop {

void ShopViweTab::Awake() {
    if (UI::QvTabButton* button = _tabButton.Get()) {
        button->onClick.AddListener([this] {
            // Read at click time, so a click before Init does nothing.
            if (_onClickType) _onClickType(_type);
        });
    }
}

void ShopViweTab::OnDestroy() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->onClick.RemoveAllListeners();
}

void ShopViweTab::Init(std::function<void(ShopViewType)> onClickType) {
    _onClickType = std::move(onClickType);
    if (UI::QvTabButton* button = _tabButton.Get()) button->Init();
}

void ShopViweTab::Select() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetEnable(true, true);
}

void ShopViweTab::Deselect() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetEnable(false, true);
}

void ShopViweTab::Disable() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetInteractable(false);
}

}  // namespace QARVO::Lobby::Shop
