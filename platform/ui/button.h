#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

// Clicks when a press that began on it is released over it, with no drag in between, while it is
// interactable; the left mouse button or any finger.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& event) override;
    // A click from code: raised under the same conditions as one from a pointer.
    void Press();

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        Selectable::DeclareFields(fields);
    }
};

}  // namespace platform
