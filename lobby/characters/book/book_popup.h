#pragma once

#include <map>
#include <string>
#include <vector>

#include "lobby/characters/book/abstract_book_list_view.h"
#include "lobby/characters/book/book_category_tab.h"
#include "ui/popup/base_popup.h"

namespace QARVO::Lobby::Book {

// The collection book: a grid of every character and one of every monster behind two category
// tabs, each grid opening a detail page in its place. Closing (the close button or the back key)
// closes an open detail page first, then the popup. Always opens on the characters.
class BookPopup : public UI::BasePopup {
public:
    static constexpr const char* Key = "BookPopup";

    // Fire-and-forget.
    static void Show();

    void Init(BookCategoryType tabType);
    void SetData(BookCategoryType tabType);
    void OnClick_BookCategoryTab(BookCategoryType category);
    void OnCompleteQuest(const std::string& missionId);
    const QARVO::EventDisp::EventHandlerList& Handlers() const override;
    void Close() override;

    const std::vector<platform::Ref<BookCategoryTab>>& TabButtons() const { return _tabButtons; }
    BookCategoryType TabType() const { return _tabType; }
    AbstractBookListView* SelectedView() const { return _selectedView.Get(); }
    AbstractBookListView* ViewOf(BookCategoryType category) const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.ReferenceList("_tabButtons", &BookPopup::_tabButtons, platform::Need::Required)
            .ReferenceList("_views", &BookPopup::_views, platform::Need::Required);
    }

private:
    static platform::Task<void> Open();

    std::vector<platform::Ref<BookCategoryTab>> _tabButtons;
    std::vector<platform::Ref<AbstractBookListView>> _views;
    std::map<BookCategoryType, platform::Ref<AbstractBookListView>> _bookViews;
    BookCategoryType _tabType = BookCategoryType::Character;
    platform::Ref<AbstractBookListView> _selectedView;
};

}  // namespace QARVO::Lobby::Book
