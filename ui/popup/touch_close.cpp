/*
 * Polls the held pointer in Update and closes by deactivation or by zero alpha, both ending in
 * Closed.
 */
#include "ui/popup/touch_close.h"

#include "ui/widgets/ui_sound_helper.h"

namespace UI {

void TouchClose::Awake() {
    if (_useCanvasAlpha) _canvasGroup = platform::Ref<platform::CanvasGroup>(GetComponent<platform::CanvasGroup>());
}

void TouchClose::Closed() {
    UISoundHelper::PlayAndForget(UISoundHelper::ButtonClickId());
    if (Action) Action();
}

void TouchClose::Update() {
    if (!PointerHeld()) return;
    if (!_useCanvasAlpha) {
        if (_hasButton && _isPointerEnter) return;
        Owner().SetActive(false);
        Closed();
        return;
    }
    platform::CanvasGroup* group = _canvasGroup.Get();
    // Only a group at exactly alpha 1 counts as open, so one still fading in ignores the press,
    // and a pointer held on closes it just once.
    if (!group || group->Alpha() != 1.0f || _isPointerEnter) return;
    group->SetAlpha(0);
    Closed();
}

}  // namespace UI
