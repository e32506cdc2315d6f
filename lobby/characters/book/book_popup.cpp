/*
 * Runs the collection book popup: Show opens it, Init prepares the tabs and grids, and SetData
 * switches to one category. _tabType and _selectedView record what is shown, and tab clicks,
 * mission events and Close all act on that one view.
 */
#include "lobby/characters/book/book_popup.h"

#include "platform/async/fire_and_forget.h"
#include "ui/popup/popup_opening.h"

namespace QARVO::Lobby::Book {

using QARVO::EventDisp::EventDpType;
using QARVO::EventDisp::EventHandlerList;

void BookPopup::Show() { platform::FireAndForget(Open(), "collection book"); }

platform::Task<void> BookPopup::Open() {
    return UI::OpenPopup<BookPopup>(Key, {.fill = [](BookPopup& popup) { popup.Init(BookCategoryType::Character); }});
}

// The list is built on first use and shared by all popups of this class, so the handler takes the
// popup as a parameter and captures nothing.
const EventHandlerList& BookPopup::Handlers() const {
    static const EventHandlerList handlers = EventHandlerList().On(
        EventDpType::OnCompleteMission, [](BookPopup& self, std::optional<std::string> id) { self.OnCompleteQuest(id.value_or(std::string())); });
    return handlers;
}

void BookPopup::Init(BookCategoryType tabType) {
    _bookViews.clear();
    // The number of tabs drives the loop, so a view beyond the last tab is neither initialised nor
    // entered in the map. Index pairing ends here: later lookups go by the view's own
    // BookCategory().
    for (size_t i = 0; i < _tabButtons.size(); ++i) {
        if (BookCategoryTab* tab = _tabButtons[i].Get()) tab->Init([this](BookCategoryType category) { OnClick_BookCategoryTab(category); });
        AbstractBookListView* view = i < _views.size() ? _views[i].Get() : nullptr;
        if (!view) continue;
        view->Init();
        view->Deselect();
        view->Owner().SetActive(true);
        _bookViews[view->BookCategory()] = platform::Ref<AbstractBookListView>(view);
    }
    SetData(tabType);
}

AbstractBookListView* BookPopup::ViewOf(BookCategoryType category) const {
    const auto found = _bookViews.find(category);
    return found == _bookViews.end() ? nullptr : found->second.Get();
}

void BookPopup::SetData(BookCategoryType tabType) {
    _tabType = tabType;
    AbstractBookListView* view = ViewOf(tabType);
    if (!view) return;
    for (const auto& ref : _tabButtons) {
        BookCategoryTab* tab = ref.Get();
        if (!tab) continue;
        if (tab->GetBookCategoryType() == tabType) {
            tab->Select();
        } else {
            tab->Deselect();
        }
    }
    _selectedView = platform::Ref<AbstractBookListView>(view);
    view->Select();
}

void BookPopup::OnClick_BookCategoryTab(BookCategoryType category) {
    if (category == _tabType) return;
    // The old view is deselected first because SetData overwrites _selectedView.
    if (AbstractBookListView* shown = _selectedView.Get()) shown->Deselect();
    SetData(category);
}

void BookPopup::OnCompleteQuest(const std::string&) {
    if (AbstractBookListView* shown = _selectedView.Get()) shown->Refresh();
}

void BookPopup::Close() {
    AbstractBookListView* shown = _selectedView.Get();
    // A false result from the view means the popup stays open for this call.
    if (shown && !shown->Close()) return;
    BasePopup::Close();
}

}  // namespace QARVO::Lobby::Book
