/*
 * Tracks press and hover from pointer events, and combines the widget's own state with its canvas
 * groups to tell whether it may be used.
 */
#include "platform/ui/selectable.h"

#include "platform/ui/canvas_group.h"

namespace platform {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && GroupEffectOn(Owner()).interactable;
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (event.button == PointerButton::Left && IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& event) {
    // Not conditional on IsInteractable: a group may forbid interaction during a press, and the
    // release must still clear it.
    if (event.button == PointerButton::Left) pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }

void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

void Selectable::OnDisable() {
    pressed_ = false;
    pointerInside_ = false;
}

}  // namespace platform
