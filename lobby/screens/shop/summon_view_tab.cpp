/*
 * Reports clicks on a category tab with its type, and shows selection through both the button's
 * look and a fading highlight. Awake attaches the listener; Init supplies the callback.
 */
#include "lobby/screens/shop/summon_view_tab.h"

#include "platform/tween/ui_tweens.h"

namespace QARVO::Lobby::Summon {

void SummonViewTab::Awake() {
    if (UI::QvTabButton* button = _tabButton.Get()) {
        button->onClick.AddListener([this] {
            // Looked up at each click, so Init may set or replace the callback after Awake.
            if (_onClickType) _onClickType(_type);
        });
    }
}

void SummonViewTab::Init(std::function<void(ShopSubCategoryType)> onClickType) {
    _onClickType = std::move(onClickType);
    if (UI::QvTabButton* button = _tabButton.Get()) button->Init();
}

void SummonViewTab::Select() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetEnable(true, true);
    FadeHighlight(kHighlightAlpha);
}

void SummonViewTab::Deselect() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetEnable(false, true);
    FadeHighlight(0);
}

// Unlike Deselect, this stops the button from taking clicks.
void SummonViewTab::Disable() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetInteractable(false);
}

void SummonViewTab::FadeHighlight(float alpha) {
    if (platform::Image* highlight = _bgImage.Get()) platform::FadeTo(*highlight, alpha, kHighlightSeconds).SetTarget(*this);
}

}  // namespace QARVO::Lobby::Summon
