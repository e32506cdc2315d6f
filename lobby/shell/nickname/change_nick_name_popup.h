#pragma once

#include <string>

#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/popup/base_popup.h"
#include "ui/widgets/qv_button.h"

namespace QARVO::Lobby::NickName {

// Tests a new nickname as it is typed and, confirmed, announces it (OnChangeNickName) for the lobby to
// apply through the account service. The first change is free; each later one costs 2000 Jewel times
// the changes made before.
class ChangeNickNamePopup : public ::UI::BasePopup {
public:
    static constexpr const char* Key = "ChangeNickNamePopup";
    static constexpr int32_t kPriceStep = 2000;

    // Fire-and-forget.
    static void Show();
    // The price of the device's next change.
    static int32_t Price();

    void SetData();
    void OnValueChanged_InputField(const std::string& value);
    bool ValidateString(const std::string& value) const;
    void OnClick_Confirm();
    void Close() override;

    bool IsShownValid() const;
    platform::InputField* InputField() const { return _inputField.Get(); }
    ::UI::QvButton* ConfirmButton() const { return _confirmBt.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_inputField", &ChangeNickNamePopup::_inputField, platform::Need::Required)
            .Reference("_bgImage", &ChangeNickNamePopup::_bgImage)
            .Reference("_warningText", &ChangeNickNamePopup::_warningText)
            .Reference("_allowText", &ChangeNickNamePopup::_allowText)
            .Reference("_confirmBt", &ChangeNickNamePopup::_confirmBt, platform::Need::Required);
    }

protected:
    void Start() override;

private:
    static platform::Task<void> Open();
    void SetConfirm(bool valid);

    platform::Ref<platform::InputField> _inputField;
    platform::Ref<platform::Image> _bgImage;
    platform::Ref<platform::SceneObject> _warningText;
    platform::Ref<platform::SceneObject> _allowText;
    platform::Ref<::UI::QvButton> _confirmBt;
};

}  // namespace QARVO::Lobby::NickName
