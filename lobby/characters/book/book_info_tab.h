#pragma once

#include <functional>

#include "lobby/characters/book/book_types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_tab_button.h"

namespace QARVO::Lobby::Book {

// A tab of a character's page in the book: its click hands its BookInfoType to the panel. Selected
// it shows the enabled look, otherwise the disabled one, clickable either way.
class BookInfoTab : public platform::Component {
public:
    using Callback = std::function<void(BookInfoType)>;

    void Init(Callback callback);
    void Select();
    void Deselect();
    void Disable();
    void OnClick();

    BookInfoType BookInfo() const { return _bookInfo; }
    UI::QvTabButton* TabButton() const { return _tabButton.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_bookInfo", &BookInfoTab::_bookInfo).Reference("_tabButton", &BookInfoTab::_tabButton, platform::Need::Required);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    BookInfoType _bookInfo = BookInfoType::Info;
    platform::Ref<UI::QvTabButton> _tabButton;
    Callback _onClickBookCategory;
};

}  // namespace QARVO::Lobby::Book
