#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/image.h"
#include "ui/message_box/dialog_popup.h"

namespace UI {

// A confirmation with a tick box, made at once from the built-in resources; OK hands the tick state
// to its action. It is no MessageBox: the back key closes it without its cancel action.
class CheckMessageBox : public DialogPopup {
public:
    using OkAction = std::function<void(bool)>;
    using Action = std::function<void()>;

    static constexpr const char* Path = "CheckMessageBox";

    // The box opened; nullptr, logged, when the built-in template is missing.
    static CheckMessageBox* Show(std::string title, std::optional<std::string> message, std::optional<std::string> checkText,
                                 OkAction onOk, Action onCancel, bool showCloseButton, bool isFullPopup, bool showLobby);
    static CheckMessageBox* Show(std::string title, std::optional<std::string> message, std::optional<std::string> checkText,
                                 std::optional<std::string> okText, std::optional<std::string> cancelText, OkAction onOk,
                                 Action onCancel, bool showCloseButton, bool isFullPopup, bool showLobby);

    void SetData(const std::string& title, const std::optional<std::string>& message, const std::optional<std::string>& checkText,
                 const std::optional<std::string>& okText, const std::optional<std::string>& cancelText, OkAction onOk,
                 Action onCancel, bool showCloseButton);
    void OnOkButtonDown() override;
    void OnCheckButtonDown();
    void OnCancelButtonDown() override;

    bool CheckTrue() const { return _checkTrue; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DialogPopup::DeclareFields(fields);
        fields.Reference("_checkmessagenText", &CheckMessageBox::_checkmessagenText, platform::Need::Required)
            .Reference("_checkButton", &CheckMessageBox::_checkButton, platform::Need::Required)
            .Reference("_checkImage", &CheckMessageBox::_checkImage, platform::Need::Required);
    }

protected:
    void Awake() override;

private:
    platform::Ref<QvText> _checkmessagenText;
    platform::Ref<platform::Button> _checkButton;
    platform::Ref<platform::Image> _checkImage;
    OkAction _onOk;
    Action _onCancel;
    bool _checkTrue = false;
};

}  // namespace UI
