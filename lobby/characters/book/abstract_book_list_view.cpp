/*
 * Shows and hides a book category through its canvas group alone, leaving the object active.
 */
#include "lobby/characters/book/abstract_book_list_view.h"

namespace QARVO::Lobby::Book {
namespace {

void Show(platform::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

}  // namespace

void AbstractBookListView::Select() { Show(_canvasGroup.Get(), true); }

void AbstractBookListView::Deselect() { Show(_canvasGroup.Get(), false); }

bool AbstractBookListView::IsShow() const {
    const platform::CanvasGroup* group = _canvasGroup.Get();
    // Any alpha above zero counts as shown; a missing group counts as hidden.
    return group && group->Alpha() > 0;
}

}  // namespace QARVO::Lobby::Book
