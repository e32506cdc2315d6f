#pragma once

#include "lobby/characters/book/book_types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/virtual_list_data_source.h"

namespace QARVO::Lobby::Book {

// One category of the collection book: a grid that fills a scroll list, with a detail panel that
// takes the grid's place while open. The popup keeps every category built and switches them by
// their canvas groups.
class AbstractBookListView : public platform::Component, public platform::IVirtualListDataSource {
public:
    virtual void Init() = 0;
    // Shown: opaque, interactable, blocking touches.
    virtual void Select();
    // Hidden: transparent, not interactable, letting touches pass.
    virtual void Deselect();
    virtual void Refresh() {}
    // False when a detail panel was open: it is closed and the popup stays.
    virtual bool Close() = 0;

    BookCategoryType BookCategory() const { return _bookCategory; }
    bool IsShow() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_canvasGroup", &AbstractBookListView::_canvasGroup, platform::Need::Required)
            .Value("_bookCategory", &AbstractBookListView::_bookCategory);
    }

protected:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    BookCategoryType _bookCategory = BookCategoryType::Character;
};

}  // namespace QARVO::Lobby::Book
