/*
 * Ties one button to one stat kind, which picks its icons, decides when it is lit and is what a
 * press reports.
 */
#include "lobby/characters/gear/rune_sorting_button.h"

#include "ui/sprites/constant.h"

void RuneSortingButton::Awake() {
    if (_button) _button->onClick.AddListener([this] { OnClick(); });
    const auto icon = UI::Constant::GetStatIcon(_statusType);
    if (_enableIcon) _enableIcon->SetSprite(icon);
    if (_disableIcon) _disableIcon->SetSprite(icon);
}

// The listener captures this, so it must not outlive the component.
void RuneSortingButton::OnDestroy() {
    if (_button) _button->onClick.RemoveAllListeners();
}

void RuneSortingButton::SetEnable(StatusType selectedType) {
    if (_button) _button->SetEnable(selectedType == _statusType, true);
}

void RuneSortingButton::OnClick() {
    if (_onClick) _onClick(_statusType);
}
