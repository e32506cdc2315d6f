/*
 * Declares a popup that asks for confirmation and carries one yes-or-no option. Callers use Show,
 * which creates the box and fills it through SetData; the button handlers then run the stored
 * actions and close it. The tick lives in the box and reaches the caller as the argument of the OK
 * action.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/popup/base_popup.h"
#include "app/widgets/qv_text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace UI {

// A confirmation with a tick box, made at once from the built-in resources; OK hands the tick state
// to its action. It is no MessageBox: the back key closes it without its cancel action.
class CheckMessageBox : public BasePopup {
public:
    using OkAction = std::function<void(bool)>;
    using Action = std::function<void()>;

    // The name Show passes to Create to make the box.
    static constexpr const char* Path = "CheckMessageBox";

    // The box opened; nullptr, logged, when the built-in template is missing.
    static CheckMessageBox* Show(std::string title, std::optional<std::string> message, std::optional<std::string> checkText,
                                 OkAction onOk, Action onCancel, bool showCloseButton, bool isFullPopup, bool showLobby);
    // As above, with labels of the caller's own; a missing or empty one gives the built-in text.
    static CheckMessageBox* Show(std::string title, std::optional<std::string> message, std::optional<std::string> checkText,
                                 std::optional<std::string> okText, std::optional<std::string> cancelText, OkAction onOk,
                                 Action onCancel, bool showCloseButton, bool isFullPopup, bool showLobby);

    // Replaces both actions and clears the tick. A missing message or check text leaves that label
    // as it was, so filling a box again does not blank it.
    void SetData(const std::string& title, const std::optional<std::string>& message, const std::optional<std::string>& checkText,
                 const std::optional<std::string>& okText, const std::optional<std::string>& cancelText, OkAction onOk,
                 Action onCancel, bool showCloseButton);
    // Virtual, and the OK button's listener calls it by name, so a derived box's override is what
    // a press runs. An override has to run the action and close the box itself, or call this one.
    virtual void OnOkButtonDown();
    void OnCheckButtonDown();
    void OnCancelButtonDown();
    // Closes only while the close button is showing, and runs no action.
    void CloseByButton();
    void Close() override;

    bool CheckTrue() const { return _checkTrue; }

    // Ties the names to the members. The names are plain strings, so renaming a member does not
    // rename its entry; the spelling of "_checkmessagenText" has to stay the same on both sides.
    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // The base popup's fields come first; the close button used by this class is inherited and
        // so is not listed below.
        BasePopup::DeclareFields(fields);
        fields.Reference("_titleText", &CheckMessageBox::_titleText, platform::Need::Required)
            .Reference("_messageText", &CheckMessageBox::_messageText, platform::Need::Required)
            .Reference("_checkmessagenText", &CheckMessageBox::_checkmessagenText, platform::Need::Required)
            .Reference("_okButtonText", &CheckMessageBox::_okButtonText, platform::Need::Required)
            .Reference("_cancelButtonText", &CheckMessageBox::_cancelButtonText, platform::Need::Required)
            .Reference("_okButton", &CheckMessageBox::_okButton, platform::Need::Required)
            .Reference("_cancelButton", &CheckMessageBox::_cancelButton, platform::Need::Required)
            .Reference("_checkButton", &CheckMessageBox::_checkButton, platform::Need::Required)
            .Reference("_checkImage", &CheckMessageBox::_checkImage, platform::Need::Required);
    }

protected:
    void Awake() override;

private:
    platform::Ref<QvText> _titleText;
    platform::Ref<QvText> _messageText;
    platform::Ref<QvText> _checkmessagenText;
    platform::Ref<QvText> _okButtonText;
    platform::Ref<QvText> _cancelButtonText;
    platform::Ref<platform::Button> _okButton;
    platform::Ref<platform::Button> _cancelButton;
    platform::Ref<platform::Button> _checkButton;
    platform::Ref<platform::Image> _checkImage;
    // Either action may be empty; the handlers test it before the call.
    OkAction _onOk;
    Action _onCancel;
    // Kept in step with the visibility of _checkImage: SetData clears both and OnCheckButtonDown
    // flips both.
    bool _checkTrue = false;
};

}  // namespace UI
