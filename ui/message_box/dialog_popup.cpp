/*
 * Carries out the steps the message boxes share: wiring the buttons, filling the texts and
 * closing. Awake attaches the handlers, ShowTexts begins the filling, and ShowOk with ShowCancel
 * or HideCancel completes the buttons. Labels and title fall back to built-in texts, while the
 * message has no such fallback.
 */
#include "ui/message_box/dialog_popup.h"

#include "foundation/locale/code_locale_manager.h"
#include "platform/core/log.h"

namespace UI {

void DialogPopup::ReportMissing(const char* path, const std::string& title) {
    platform::Log::Error(std::string("The box \"") + title + "\" cannot open: its built-in template \"" + path + "\" is missing");
}

void DialogPopup::Awake() {
    BasePopup::Awake();
    // This starting value comes from the close button as the template has it; ShowTexts later sets
    // it to false.
    _needUserInteraction = !_closeButton || !_closeButton->Owner().ActiveSelf();
    // The handler is virtual, so the press runs the derived box's version.
    if (platform::Button* ok = _okButton.Get()) ok->onClick.AddListener([this] { OnOkButtonDown(); });
    if (platform::Button* cancel = _cancelButton.Get()) cancel->onClick.AddListener([this] { OnCancelButtonDown(); });
}

void DialogPopup::ShowTexts(const std::string& title, const std::optional<std::string>& message, bool showCloseButton) {
    OnShow(-1, false, TopInfoType::Undefined);
    if (QvText* text = _titleText.Get()) {
        text->SetText(title.empty() ? CodeLocaleManager::GetValue(CodeLocale::BuiltIn_UI_MessageBox_Title) : title);
    }
    SetIfGiven(_messageText.Get(), message);
    if (platform::Button* close = _closeButton.Get()) close->Owner().SetActive(showCloseButton);
    _needUserInteraction = false;
}

void DialogPopup::SetIfGiven(QvText* text, const std::optional<std::string>& value) {
    // A missing value leaves the text as it was; an empty string that is given clears it.
    if (text && value) text->SetText(*value);
}

void DialogPopup::SetButtonLabel(QvText* text, const std::optional<std::string>& label, CodeLocale builtIn) {
    if (!text) return;
    text->Owner().SetActive(true);
    text->SetText(label && !label->empty() ? *label : CodeLocaleManager::GetValue(builtIn));
}

void DialogPopup::ShowOk(const std::optional<std::string>& okText) {
    SetButtonLabel(_okButtonText.Get(), okText, CodeLocale::BuiltIn_UI_MessageBox_OK);
}

void DialogPopup::ShowCancel(const std::optional<std::string>& cancelText) {
    if (platform::Button* cancel = _cancelButton.Get()) cancel->Owner().SetActive(true);
    SetButtonLabel(_cancelButtonText.Get(), cancelText, CodeLocale::BuiltIn_UI_MessageBox_Cancel);
}

void DialogPopup::HideCancel() {
    if (platform::Button* cancel = _cancelButton.Get()) cancel->Owner().SetActive(false);
}

void DialogPopup::CloseByButton() {
    if (platform::Button* close = _closeButton.Get(); close && close->Owner().ActiveSelf()) Close();
}

void DialogPopup::Close() {
    // The handlers are added only in Awake, so a closed box does not answer its buttons again.
    if (platform::Button* ok = _okButton.Get()) ok->onClick.RemoveAllListeners();
    if (platform::Button* cancel = _cancelButton.Get()) cancel->onClick.RemoveAllListeners();
    BasePopup::Close();
}

}  // namespace UI
