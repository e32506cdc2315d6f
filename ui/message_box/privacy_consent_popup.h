#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/sprites/prefab_holder.h"
#include "ui/widgets/qv_button.h"

namespace UI {

// The privacy consent window that start-up shows once, when the sign-in record has no consent time.
// It is no popup of the stack: it sits at the scene root with a canvas of its own, and its OK, which
// works only while the agreement is ticked, is the one way to close it.
class PrivacyConsentPopup : public platform::Component {
public:
    using Action = std::function<void()>;

    static constexpr const char* ResourcePath = "Prefabs/PrivacyConsentPopup";

    // The window opened; nullptr, logged, when its built-in template is missing.
    static PrivacyConsentPopup* Show(Action onAgree);

    void SetData(Action onAgree);
    // Flips the tick; OK works exactly while it is shown.
    void OnClick_Agree();
    // Records the consent, runs the action and closes the window.
    void OnClick_Ok();

    bool IsAgreed() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_checkImage", &PrivacyConsentPopup::_checkImage, platform::Need::Required)
            .Reference("_agreeButton", &PrivacyConsentPopup::_agreeButton, platform::Need::Required)
            .Reference("_okButton", &PrivacyConsentPopup::_okButton, platform::Need::Required);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static PrefabHolder& Holder();

    platform::Ref<platform::SceneObject> _checkImage;
    platform::Ref<platform::Button> _agreeButton;
    platform::Ref<QvButton> _okButton;
    Action _onAgree;
};

}  // namespace UI
