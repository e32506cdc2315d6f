/*
 * Opens the shared dialog and records how it ended. The openers pass their arguments on to the
 * longest overload, which makes the box and has SetData fill it. The button handlers write the
 * result, run the matching action and close, while OnClose marks the result valid for the other
 * ways of closing. Wait polls that same result, so a routine can pause until the box is answered
 * or closed.
 */
#include "ui/message_box/message_box.h"

#include <utility>

#include "foundation/locale/code_locale_manager.h"
#include "ui/ui_neighbours.h"

namespace UI {

MessageBox* MessageBox::Show(std::string title, std::optional<std::string> message) {
    // Null actions become empty functions, so OK here just closes the box.
    return Show(std::move(title), std::move(message), MessageBoxButtons::OK, nullptr, nullptr, false, true, false);
}

MessageBox* MessageBox::Show(std::string title, std::optional<std::string> message, Action onOk, bool showCloseButton,
                             bool isFullPopup, bool showLobby) {
    return Show(std::move(title), std::move(message), MessageBoxButtons::OK, std::move(onOk), nullptr, showCloseButton,
                isFullPopup, showLobby);
}

MessageBox* MessageBox::Show(std::string title, std::optional<std::string> message, MessageBoxButtons buttons, Action onOk,
                             Action onCancel, bool showCloseButton, bool isFullPopup, bool showLobby) {
    return Show(std::move(title), std::move(message), buttons, std::nullopt, std::nullopt, std::move(onOk), std::move(onCancel),
                showCloseButton, isFullPopup, showLobby);
}

MessageBox* MessageBox::Show(std::string title, std::optional<std::string> message, Action onOk, Action onCancel,
                             bool showCloseButton, bool isFullPopup, bool showLobby) {
    return Show(std::move(title), std::move(message), MessageBoxButtons::OKCancel, std::move(onOk), std::move(onCancel),
                showCloseButton, isFullPopup, showLobby);
}

MessageBox* MessageBox::Show(std::string title, std::optional<std::string> message, MessageBoxButtons buttons,
                             std::optional<std::string> okText, std::optional<std::string> cancelText, Action onOk,
                             Action onCancel, bool showCloseButton, bool isFullPopup, bool showLobby) {
    MessageBox* box = CreateBox<MessageBox>(title, isFullPopup, showLobby);
    if (box) box->SetData(title, message, buttons, okText, cancelText, std::move(onOk), std::move(onCancel), showCloseButton);
    return box;
}

MessageBox* MessageBox::ShowApplicationQuit() {
    // Cancel has no action here and simply closes.
    return Show(CodeLocaleManager::GetValue(CodeLocale::UI_ApplicationQuit_Title),
                CodeLocaleManager::GetValue(CodeLocale::UI_ApplicationQuit_Message), MessageBoxButtons::OKCancel,
                [] { UiNeighbours::Quit(); }, nullptr, false, true, true);
}

void MessageBox::SetData(const std::string& title, const std::optional<std::string>& message, MessageBoxButtons buttons,
                         const std::optional<std::string>& okText, const std::optional<std::string>& cancelText, Action onOk,
                         Action onCancel, bool showCloseButton) {
    ShowTexts(title, message, showCloseButton);
    // An okText of "" first clears the label here, then ShowOk replaces it with the built-in text.
    SetIfGiven(_okButtonText.Get(), okText);
    SetIfGiven(_cancelButtonText.Get(), cancelText);
    _onOk = std::move(onOk);
    _onCancel = std::move(onCancel);
    if (buttons == MessageBoxButtons::OKCancel) {
        ShowOk(okText);
        ShowCancel(cancelText);
    } else if (buttons == MessageBoxButtons::OK) {
        ShowOk(okText);
        HideCancel();
    }
}

void MessageBox::OnOkButtonDown() {
    // The result is set before the action runs, so an action that reads it already finds the final
    // answer.
    _result->Valid = true;
    _result->IsOk = true;
    if (_onOk) _onOk();
    Close();
}

void MessageBox::OnCancelButtonDown() {
    _result->Valid = true;
    _result->IsOk = false;
    if (_onCancel) _onCancel();
    Close();
}

void MessageBox::OnClose() {
    // Only Valid is touched: after OK, IsOk stays true; when neither button was pressed, it keeps
    // its initial false.
    _result->Valid = true;
    BasePopup::OnClose();
}

platform::FrameRoutine MessageBox::Wait() const {
    // The routine's own shared pointer keeps the result alive after the box is destroyed; the loop
    // uses no member of the box.
    const std::shared_ptr<const MessageBoxResult> result = _result;
    while (!result->Valid) co_yield platform::WaitNextFrame{};
}

}  // namespace UI
