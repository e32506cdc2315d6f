/*
 * Passes a click on the tab's button on to the callback given in Init, together with the tab's own
 * BookInfoType.
 */
#include "lobby/characters/book/book_info_tab.h"

#include <utility>

namespace QARVO::Lobby::Book {

void BookInfoTab::Awake() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->onClick.AddListener([this] { OnClick(); });
}

void BookInfoTab::OnDestroy() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->onClick.RemoveAllListeners();
}

// Replaces the earlier callback, so repeated calls leave one receiver. The button's click listener
// is added once, in Awake, and not here.
void BookInfoTab::Init(Callback callback) {
    _onClickBookCategory = std::move(callback);
    if (UI::QvTabButton* button = _tabButton.Get()) button->Init();
}

void BookInfoTab::Select() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetEnable(true, true);
}

void BookInfoTab::Deselect() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetEnable(false, true);
}

void BookInfoTab::Disable() {
    if (UI::QvTabButton* button = _tabButton.Get()) button->SetInteractable(false);
}

// Before Init the callback is empty and a click does nothing; calling an empty std::function would
// throw.
void BookInfoTab::OnClick() {
    if (_onClickBookCategory) _onClickBookCategory(_bookInfo);
}

}  // namespace QARVO::Lobby::Book
