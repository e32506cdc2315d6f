#pragma once

#include <optional>
#include <string>

#include "foundation/locale/code_locale.h"
#include "platform/ui/button.h"
#include "ui/popup/base_popup.h"
#include "ui/widgets/qv_text.h"

namespace UI {

// What the two message boxes share: a title, a message, OK and Cancel with their labels, and a close
// button that closes the box without running either action.
class DialogPopup : public BasePopup {
public:
    virtual void OnOkButtonDown() = 0;
    virtual void OnCancelButtonDown() = 0;
    // Closes only while the close button is shown, for binding to a backdrop.
    void CloseByButton();
    // Forgets the listeners of OK and Cancel, then closes.
    void Close() override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_titleText", &DialogPopup::_titleText, platform::Need::Required)
            .Reference("_messageText", &DialogPopup::_messageText, platform::Need::Required)
            .Reference("_okButtonText", &DialogPopup::_okButtonText, platform::Need::Required)
            .Reference("_cancelButtonText", &DialogPopup::_cancelButtonText, platform::Need::Required)
            .Reference("_okButton", &DialogPopup::_okButton, platform::Need::Required)
            .Reference("_cancelButton", &DialogPopup::_cancelButton, platform::Need::Required);
    }

protected:
    // A box of class T made at once from the built-in resources and placed as asked; nullptr, logged,
    // when its template is missing.
    template <class T>
    static T* CreateBox(const std::string& title, bool isFullPopup, bool showLobby) {
        T* box = Create<T>(T::Path);
        if (!box) {
            ReportMissing(T::Path, title);
            return nullptr;
        }
        box->SetFullPopup(isFullPopup);
        box->SetShowLobby(showLobby);
        return box;
    }

    // Only a box without a shown close button needs an answer; OK and Cancel call their handlers.
    void Awake() override;
    // The first steps of filling the box: on the stack, the title (the built-in one when empty), the
    // message when given, the close button as asked; the back key may then always reach it.
    void ShowTexts(const std::string& title, const std::optional<std::string>& message, bool showCloseButton);
    static void SetIfGiven(QvText* text, const std::optional<std::string>& value);
    // The OK label, or the Cancel button with its label: shown, with the given label or the
    // built-in text when it is missing or empty.
    void ShowOk(const std::optional<std::string>& okText);
    void ShowCancel(const std::optional<std::string>& cancelText);
    void HideCancel();

    platform::Ref<QvText> _titleText;
    platform::Ref<QvText> _messageText;
    platform::Ref<QvText> _okButtonText;
    platform::Ref<QvText> _cancelButtonText;
    platform::Ref<platform::Button> _okButton;
    platform::Ref<platform::Button> _cancelButton;

private:
    static void ReportMissing(const char* path, const std::string& title);
    static void SetButtonLabel(QvText* text, const std::optional<std::string>& label, CodeLocale builtIn);
};

}  // namespace UI
