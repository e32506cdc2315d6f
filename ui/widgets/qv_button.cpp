/*
 * The priced and free setters fill the price part first, then go through the virtual OnSetEnable,
 * where a derived button can add to the change; Init only shows the stored state.
 */
#include "ui/widgets/qv_button.h"

#include "ui/logged_locale.h"

namespace UI {

void QvButton::ShowLooks() {
    if (platform::SceneObject* look = _enable.Get()) look->SetActive(_enabled);
    if (platform::SceneObject* look = _disable.Get()) look->SetActive(!_enabled);
}

void QvButton::OnSetEnable(bool enable, bool interactable) {
    Owner().SetActive(true);
    // Must come before ShowLooks, which reads it.
    _enabled = enable;
    ShowLooks();
    SetInteractable(interactable);
}

void QvButton::SetEnable(MoneyType type, int32_t price, bool enable, bool useXprice, bool interactable) {
    if (IconPrice* part = _iconPrice.Get()) {
        part->SetIcon(type, price, useXprice);
        // The part's answer replaces the caller's: a price of 100 against a holding of 60 turns
        // true into false, while `interactable` passes unchanged.
        enable = part->SetEnable(enable);
    }
    OnSetEnable(enable, interactable);
}

void QvButton::SetEnable(const std::string& materialId, int32_t price, bool enable, bool useXprice, bool interactable) {
    if (IconPrice* part = _iconPrice.Get()) {
        part->SetIcon(materialId, price, useXprice);
        enable = part->SetEnable(enable);
    }
    OnSetEnable(enable, interactable);
}

void QvButton::SetFreeEnable(bool enable, bool interactable) {
    if (IconPrice* part = _iconPrice.Get()) part->SetText(GetLoggedLocale(FreeKey));
    OnSetEnable(enable, interactable);
}

void QvButton::Init() { ShowLooks(); }

}  // namespace UI
