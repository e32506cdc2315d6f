#pragma once

#include <functional>

#include "lobby/characters/book/book_types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_tab_button.h"

namespace QARVO::Lobby::Book {

// A category tab of the collection book. Selected it shows the enabled look and its highlight fades
// up; deselected it shows the disabled look, still clickable, and the highlight fades out.
class BookCategoryTab : public platform::Component {
public:
    using Callback = std::function<void(BookCategoryType)>;

    static constexpr float kHighlightAlpha = 0.4f;
    static constexpr float kFadeSeconds = 0.3f;

    void Init(Callback callback);
    void Select();
    void Deselect();
    void Disable();
    void OnClick();

    BookCategoryType GetBookCategoryType() const { return _bookCategory; }
    UI::QvTabButton* TabButton() const { return _tabButton.Get(); }
    platform::Image* Highlight() const { return _bgImage.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_bookCategory", &BookCategoryTab::_bookCategory)
            .Reference("_tabButton", &BookCategoryTab::_tabButton, platform::Need::Required)
            .Reference("_bgImage", &BookCategoryTab::_bgImage);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FadeHighlight(float alpha);

    BookCategoryType _bookCategory = BookCategoryType::Character;
    platform::Ref<UI::QvTabButton> _tabButton;
    platform::Ref<platform::Image> _bgImage;
    Callback _onClickBookCategory;
};

}  // namespace QARVO::Lobby::Book
