/*
 * Opens the consent window and lets OK work only while the tick is shown. Show loads and parses
 * the template, then SetData stores the action and starts the window unticked. The tick object's
 * active state is the window's only record of the agreement; IsAgreed reads it and OnClick_Agree
 * sets OK from it.
 */
#include "ui/message_box/privacy_consent_popup.h"

#include <utility>

#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/ui/templates/ui_template.h"
#include "ui/ui_neighbours.h"

namespace UI {

PrefabHolder& PrivacyConsentPopup::Holder() {
    static PrefabHolder holder([] { return platform::Resources::Shared().Load<platform::ObjectTemplate>(ResourcePath); });
    return holder;
}

PrivacyConsentPopup* PrivacyConsentPopup::Show(Action onAgree) {
    const auto& prefab = Holder().Prefab();
    const auto parsed = prefab ? platform::UiTemplate::Parse("PrivacyConsentPopup", prefab->Text()) : nullptr;
    PrivacyConsentPopup* window = parsed ? parsed->Instantiate<PrivacyConsentPopup>(nullptr) : nullptr;
    // A missing prefab, a failed parse and a failed instantiation all end in the same null and log
    // line.
    if (!window) {
        platform::Log::Error(std::string("The privacy consent window cannot open from \"") + ResourcePath + "\"");
        return nullptr;
    }
    window->SetData(std::move(onAgree));
    return window;
}

void PrivacyConsentPopup::Awake() {
    if (platform::Button* agree = _agreeButton.Get()) agree->onClick.AddListener([this] { OnClick_Agree(); });
    if (QvButton* ok = _okButton.Get()) ok->onClick.AddListener([this] { OnClick_Ok(); });
}

void PrivacyConsentPopup::SetData(Action onAgree) {
    _onAgree = std::move(onAgree);
    if (platform::SceneObject* tick = _checkImage.Get()) tick->SetActive(false);
    if (QvButton* ok = _okButton.Get()) ok->OnSetEnable(false, false);
}

bool PrivacyConsentPopup::IsAgreed() const {
    const platform::SceneObject* tick = _checkImage.Get();
    return tick && tick->ActiveSelf();
}

void PrivacyConsentPopup::OnClick_Agree() {
    if (platform::SceneObject* tick = _checkImage.Get()) tick->SetActive(!tick->ActiveSelf());
    // The tick is flipped first, because IsAgreed reads its new state.
    if (QvButton* ok = _okButton.Get()) ok->OnSetEnable(IsAgreed(), IsAgreed());
}

void PrivacyConsentPopup::OnClick_Ok() {
    UiNeighbours::RecordPrivacyConsent();
    if (_onAgree) _onAgree();
    // Destroying comes last, since the action is held by this window.
    platform::Destroy(Owner());
}

void PrivacyConsentPopup::OnDestroy() {
    // The listeners added in Awake hold this window's pointer, so they go with it.
    if (platform::Button* agree = _agreeButton.Get()) agree->onClick.RemoveAllListeners();
    if (QvButton* ok = _okButton.Get()) ok->onClick.RemoveAllListeners();
}

}  // namespace UI
