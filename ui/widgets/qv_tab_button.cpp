#include "ui/widgets/qv_tab_button.h"

#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"

namespace UI {
namespace {

platform::Vector2 SizeOf(platform::SceneObject* look) {
    const auto* rect = look ? look->GetComponent<platform::RectTransform>() : nullptr;
    return rect ? rect->SizeDelta() : platform::Vector2{};
}

}  // namespace

void QvTabButton::Awake() {
    QvButton::Awake();
    _sizeEnable = SizeOf(EnableLook());
    _sizeDisable = SizeOf(DisableLook());
    // A tab that its template sets on (the screen's own tab) shows so before any code touches it.
    Init();
}

void QvTabButton::OnSetEnable(bool enable, bool interactable) {
    if (enable != Enabled()) {
        platform::SceneObject* shown = enable ? EnableLook() : DisableLook();
        if (auto* rect = shown ? shown->GetComponent<platform::RectTransform>() : nullptr) {
            rect->SetSizeDelta(enable ? _sizeDisable : _sizeEnable);
            platform::SizeDeltaTo(*rect, enable ? _sizeEnable : _sizeDisable, kResizeSeconds);
        }
    }
    QvButton::OnSetEnable(enable, interactable);
}

}  // namespace UI
