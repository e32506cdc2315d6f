/*
 * Keeps a graphic's enabled state in step with a switch: each change of the state or the graphic,
 * and Awake, ends in ShowState, while only SetIsOn calls the listeners.
 */
#include "platform/ui/toggle.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (event.button == PointerButton::Left && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Awake() { ShowState(); }

void Toggle::ShowState() {
    if (Graphic* graphic = graphic_.Get()) graphic->SetEnabled(isOn_);
}

}  // namespace platform
