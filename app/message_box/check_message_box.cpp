/*
 * Opens, fills and closes a confirmation box with a tick option. Show creates the box, sets its
 * popup flags and calls SetData, which stores the two actions and resets the tick; Awake connects
 * the buttons to the handlers. OK and Cancel run their action first and then Close, while
 * CloseByButton goes straight to Close, so neither action runs.
 */
#include "app/message_box/check_message_box.h"

#include <utility>

#include "app/message_box/message_box_labels.h"
#include "platform/core/log.h"

namespace UI {

CheckMessageBox* CheckMessageBox::Show(std::string title, std::optional<std::string> message,
                                       std::optional<std::string> checkText, OkAction onOk, Action onCancel,
                                       bool showCloseButton, bool isFullPopup, bool showLobby) {
    // The missing labels make SetData fall back to the built-in OK and Cancel texts.
    return Show(std::move(title), std::move(message), std::move(checkText), std::nullopt, std::nullopt, std::move(onOk),
                std::move(onCancel), showCloseButton, isFullPopup, showLobby);
}

CheckMessageBox* CheckMessageBox::Show(std::string title, std::optional<std::string> message,
                                       std::optional<std::string> checkText, std::optional<std::string> okText,
                                       std::optional<std::string> cancelText, OkAction onOk, Action onCancel,
                                       bool showCloseButton, bool isFullPopup, bool showLobby) {
    CheckMessageBox* box = Create<CheckMessageBox>(Path);
    if (!box) {
        platform::Log::Error("The tick-box message \"" + title + "\" cannot open: its built-in template is missing");
        return nullptr;
    }
    // Both flags are set before SetData, because that calls OnShow and they must be in place by
    // then.
    box->SetFullPopup(isFullPopup);
    box->SetShowLobby(showLobby);
    box->SetData(title, message, checkText, okText, cancelText, std::move(onOk), std::move(onCancel), showCloseButton);
    return box;
}

void CheckMessageBox::Awake() {
    BasePopup::Awake();
    // True when there is no close button or it is switched off. This is only the starting value:
    // SetData sets it to false.
    _needUserInteraction = !_closeButton || !_closeButton->Owner().ActiveSelf();
    if (platform::Button* ok = _okButton.Get()) ok->onClick.AddListener([this] { OnOkButtonDown(); });
    if (platform::Button* check = _checkButton.Get()) check->onClick.AddListener([this] { OnCheckButtonDown(); });
    if (platform::Button* cancel = _cancelButton.Get()) cancel->onClick.AddListener([this] { OnCancelButtonDown(); });
}

void CheckMessageBox::SetData(const std::string& title, const std::optional<std::string>& message,
                              const std::optional<std::string>& checkText, const std::optional<std::string>& okText,
                              const std::optional<std::string>& cancelText, OkAction onOk, Action onCancel,
                              bool showCloseButton) {
    OnShow(-1, false, TopInfoType::Undefined);
    MessageBoxLabels::SetTitle(_titleText.Get(), title);
    MessageBoxLabels::SetIfGiven(_messageText.Get(), message);
    MessageBoxLabels::SetIfGiven(_checkmessagenText.Get(), checkText);
    MessageBoxLabels::SetIfGiven(_cancelButtonText.Get(), cancelText);
    _onOk = std::move(onOk);
    _onCancel = std::move(onCancel);
    // State and picture are reset together, so the box opens unticked even if the template has the
    // tick visible.
    _checkTrue = false;
    if (platform::Image* tick = _checkImage.Get()) tick->Owner().SetActive(false);
    if (platform::Button* close = _closeButton.Get()) close->Owner().SetActive(showCloseButton);
    _needUserInteraction = false;
    MessageBoxLabels::SetButtonLabel(_okButtonText.Get(), okText, CodeLocale::BuiltIn_UI_MessageBox_OK);
    if (platform::Button* cancel = _cancelButton.Get()) cancel->Owner().SetActive(true);
    MessageBoxLabels::SetButtonLabel(_cancelButtonText.Get(), cancelText, CodeLocale::BuiltIn_UI_MessageBox_Cancel);
}

void CheckMessageBox::OnCheckButtonDown() {
    // The state flips first and the picture follows it: after two presses both are off again.
    _checkTrue = !_checkTrue;
    if (platform::Image* tick = _checkImage.Get()) tick->Owner().SetActive(_checkTrue);
}

void CheckMessageBox::OnOkButtonDown() {
    // Passes the tick as it stands at this moment. The action runs while the box is still open,
    // and an empty action just closes it.
    if (_onOk) _onOk(_checkTrue);
    Close();
}

void CheckMessageBox::OnCancelButtonDown() {
    if (_onCancel) _onCancel();
    Close();
}

void CheckMessageBox::CloseByButton() {
    // Does nothing while the close button is hidden, so a box shown with showCloseButton false
    // cannot be closed this way.
    if (platform::Button* close = _closeButton.Get(); close && close->Owner().ActiveSelf()) Close();
}

void CheckMessageBox::Close() {
    // Disconnected before the base class closes the popup, so a later press of OK or Cancel runs
    // no action.
    if (platform::Button* ok = _okButton.Get()) ok->onClick.RemoveAllListeners();
    if (platform::Button* cancel = _cancelButton.Get()) cancel->onClick.RemoveAllListeners();
    BasePopup::Close();
}

}  // namespace UI
