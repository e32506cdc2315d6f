/*
 * Passes a press on the tab button to the action set by the tab's holder, and forwards look
 * changes to that button.
 */
#include "lobby/screens/shop/shop_category_tab.h"

namespace QARVO::Lobby::Shop {

void ShopCategoryTab::Awake() {
    if (UI::QvTabButton* button = _tabButton.Get()) {
        button->onClick.AddListener([this] {
            // Read at the time of the press, so SetOnClick may come after Awake; until then
            // presses do nothing.
            if (_onClick) _onClick(*this);
        });
    }
}

void ShopCategoryTab::OnDestroy() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->onClick.RemoveAllListeners();
}

void ShopCategoryTab::Init() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->Init();
}

void ShopCategoryTab::Select() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetEnable(true, true);
}

void ShopCategoryTab::Deselect() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetEnable(false, true);
}

// Changes whether the button reacts, not the selected look that Select and Deselect switch.
// Nothing in this class turns it back on.
void ShopCategoryTab::Disable() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetInteractable(false);
}

}  // namespace QARVO::Lobby::Shop
