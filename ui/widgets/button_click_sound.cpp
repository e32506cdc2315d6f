/*
 * Plays a sound on a pointer click unless the button found on the same object at Awake is not
 * interactable; without a button it still plays.
 */
#include "ui/widgets/button_click_sound.h"

#include "ui/widgets/ui_sound_helper.h"

namespace UI {

void ButtonClickSound::Awake() { _button = platform::Ref<platform::Button>(GetComponent<platform::Button>()); }

void ButtonClickSound::OnPointerClick(platform::PointerEventData&) {
    if (platform::Button* button = _button.Get(); button && !button->IsInteractable()) return;
    UISoundHelper::PlayAndForget(OverrideSoundId.empty() ? UISoundHelper::ButtonClickId() : OverrideSoundId);
}

}  // namespace UI
