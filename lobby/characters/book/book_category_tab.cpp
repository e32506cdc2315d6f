/*
 * Passes a tab's clicks to the owner with its category and fades the highlight on selection.
 * Clicking does not select: the owner calls Select and Deselect.
 */
#include "lobby/characters/book/book_category_tab.h"

#include <utility>

#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"

namespace QARVO::Lobby::Book {

void BookCategoryTab::Awake() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->onClick.AddListener([this] { OnClick(); });
}

void BookCategoryTab::OnDestroy() {
    // The listener captures this tab, so it must not outlive it.
    if (UI::QvTabButton* button = _tabButton.Get()) button->onClick.RemoveAllListeners();
}

void BookCategoryTab::Init(Callback callback) {
    _onClickBookCategory = std::move(callback);
    if (UI::QvTabButton* button = _tabButton.Get()) button->Init();
}

void BookCategoryTab::Select() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetEnable(true, true);
    FadeHighlight(kHighlightAlpha);
}

void BookCategoryTab::Deselect() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetEnable(false, true);
    FadeHighlight(0);
}

void BookCategoryTab::Disable() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetInteractable(false);
}

void BookCategoryTab::OnClick() {
    // Clicks before Init find no callback and do nothing.
    if (_onClickBookCategory) _onClickBookCategory(_bookCategory);
}

void BookCategoryTab::FadeHighlight(float alpha) {
    platform::Image* highlight = _bgImage.Get();
    if (!highlight) return;
    // A fade still running would compete with the new one when tabs change within kFadeSeconds.
    platform::KillTweensOf(*highlight);
    platform::FadeTo(*highlight, alpha, kFadeSeconds);
}

}  // namespace QARVO::Lobby::Book
