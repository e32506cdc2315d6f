/*
 * Declares the top bar's account widget, whose parts are bound by name and may be absent, in which
 * case the methods skip that part or return empty text.
 */
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/text.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::MainView::Top {

// The account's nickname (else its short key), level and experience; a tap opens the nickname popup.
class AccountElement : public platform::Component {
public:
    void SetData();
    // Reads back what the label shows now, which can lag behind the cached account until the next
    // SetData.
    std::string NickNameText() const;
    std::string LevelText() const;

    // Each string names the field that fills the member beside it.
    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_nickName", &AccountElement::_nickName)
            .Reference("_level", &AccountElement::_level)
            .Reference("_expGauge", &AccountElement::_expGauge)
            .Reference("_button", &AccountElement::_button);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<QvText> _nickName;
    platform::Ref<platform::Text> _level;
    platform::Ref<platform::Slider> _expGauge;
    platform::Ref<platform::Button> _button;
};

}  // namespace QARVO::Lobby::MainView::Top
