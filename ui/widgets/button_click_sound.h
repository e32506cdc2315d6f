#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/templates/field_declarations.h"

namespace UI {

// Gives a button its click sound: the template's own sound, else the UI sound table's click. A button
// that does not take clicks makes no sound.
class ButtonClickSound : public platform::Component, public platform::IPointerClickHandler {
public:
    std::string OverrideSoundId;

    void OnPointerClick(platform::PointerEventData& event) override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("OverrideSoundId", &ButtonClickSound::OverrideSoundId);
    }

protected:
    void Awake() override;

private:
    platform::Ref<platform::Button> _button;
};

}  // namespace UI
