/*
 * Declares a button component that holds its own copy of a shortcut between SetData and the click.
 * A later change to the caller's shortcut therefore has no effect until SetData is called again.
 */
#pragma once

#include "data/static_data/shortcut_info.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_button.h"

namespace QARVO::Common::UI {

// A button that runs a navigation shortcut; templates bind its click to OnClick_Shortcut.
class ShortcutButtonCtrl : public platform::Component {
public:
    void SetData(const ShortcutInfo& info, bool buttonEnable);
    void OnClick_Shortcut();
    const ShortcutInfo& Info() const { return _info; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // Binds the button by this string, so the name has to match the one the templates use.
        fields.Reference("_button", &ShortcutButtonCtrl::_button);
    }

protected:
    void Awake() override;

private:
    platform::Ref<::UI::QvButton> _button;
    ShortcutInfo _info;
};

}  // namespace QARVO::Common::UI
