/*
 * Turns left-button clicks and calls from code into onClick, only while interactable.
 */
#include "platform/ui/button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData& event) {
    if (event.button == PointerButton::Left) Press();
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace platform
