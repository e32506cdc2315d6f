/*
 * Plays a stored shortcut on click. Awake adds the listener once, and the listener reads the
 * shortcut only when clicked, so a later SetData needs no new listener.
 */
#include "ui/rewards/shortcut_button_ctrl.h"

#include "ui/helpers/shortcut_helper.h"

namespace QARVO::Common::UI {

void ShortcutButtonCtrl::Awake() {
    if (::UI::QvButton* button = _button.Get()) button->onClick.AddListener([this] { OnClick_Shortcut(); });
}

void ShortcutButtonCtrl::SetData(const ShortcutInfo& info, bool buttonEnable) {
    _info = info;
    if (::UI::QvButton* button = _button.Get()) button->SetEnable(buttonEnable, buttonEnable);
}

void ShortcutButtonCtrl::OnClick_Shortcut() { ShortcutHelper::Play(&_info); }

}  // namespace QARVO::Common::UI
