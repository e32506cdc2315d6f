/*
 * Builds a confirmation box whose OK action receives the state of a tick box. Both openers end in
 * one path: CreateBox makes the box, then SetData fills it and stores the actions. The tick state
 * lives in _checkTrue, and the tick image is switched along with it.
 */
#include "ui/message_box/check_message_box.h"

#include <utility>


namespace UI {

CheckMessageBox* CheckMessageBox::Show(std::string title, std::optional<std::string> message,
                                       std::optional<std::string> checkText, OkAction onOk, Action onCancel,
                                       bool showCloseButton, bool isFullPopup, bool showLobby) {
    // Without button labels, ShowOk and ShowCancel fall back to the built-in texts.
    return Show(std::move(title), std::move(message), std::move(checkText), std::nullopt, std::nullopt, std::move(onOk),
                std::move(onCancel), showCloseButton, isFullPopup, showLobby);
}

CheckMessageBox* CheckMessageBox::Show(std::string title, std::optional<std::string> message,
                                       std::optional<std::string> checkText, std::optional<std::string> okText,
                                       std::optional<std::string> cancelText, OkAction onOk, Action onCancel,
                                       bool showCloseButton, bool isFullPopup, bool showLobby) {
    CheckMessageBox* box = CreateBox<CheckMessageBox>(title, isFullPopup, showLobby);
    // When no box was made, both actions are dropped without running.
    if (box) box->SetData(title, message, checkText, okText, cancelText, std::move(onOk), std::move(onCancel), showCloseButton);
    return box;
}

void CheckMessageBox::Awake() {
    // The base wires OK and Cancel; only the tick button is added here.
    DialogPopup::Awake();
    if (platform::Button* check = _checkButton.Get()) check->onClick.AddListener([this] { OnCheckButtonDown(); });
}

void CheckMessageBox::SetData(const std::string& title, const std::optional<std::string>& message,
                              const std::optional<std::string>& checkText, const std::optional<std::string>& okText,
                              const std::optional<std::string>& cancelText, OkAction onOk, Action onCancel,
                              bool showCloseButton) {
    ShowTexts(title, message, showCloseButton);
    SetIfGiven(_checkmessagenText.Get(), checkText);
    SetIfGiven(_cancelButtonText.Get(), cancelText);
    _onOk = std::move(onOk);
    _onCancel = std::move(onCancel);
    // The box opens unticked, so OK pressed at once passes false; one press of the tick button
    // first makes it true.
    _checkTrue = false;
    if (platform::Image* tick = _checkImage.Get()) tick->Owner().SetActive(false);
    ShowOk(okText);
    ShowCancel(cancelText);
}

void CheckMessageBox::OnCheckButtonDown() {
    _checkTrue = !_checkTrue;
    if (platform::Image* tick = _checkImage.Get()) tick->Owner().SetActive(_checkTrue);
}

void CheckMessageBox::OnOkButtonDown() {
    // The action runs before Close, so the box is still open while it runs.
    if (_onOk) _onOk(_checkTrue);
    Close();
}

void CheckMessageBox::OnCancelButtonDown() {
    if (_onCancel) _onCancel();
    Close();
}

}  // namespace UI
