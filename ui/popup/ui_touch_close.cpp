/*
 * Looks in each Update for a press that began in this frame, tests it against the protected
 * rectangle where the mode asks for that, then hides the object or zeroes its group's alpha and
 * ends in Closed.
 */
#include "ui/popup/ui_touch_close.h"

#include "platform/ui/ui_system.h"
#include "ui/widgets/ui_sound_helper.h"

namespace UI {
namespace {

bool PressedThisFrame() {
    return platform::UiSystem::Exists() && platform::UiSystem::Current().Events().PrimaryPointerPressedThisFrame();
}

}  // namespace

void UITouchClose::Awake() {
    if (_useCanvasAlpha) _canvasGroup = platform::Ref<platform::CanvasGroup>(GetComponent<platform::CanvasGroup>());
}

// The UI is drawn in screen space, so the point is tested in UI space whatever the UI camera is.
bool UITouchClose::PressedInsideRect() const {
    const platform::RectTransform* rect = _rect.Get();
    // The UI system is used here without an Exists check, because Update calls this only after
    // PressedThisFrame has made one. Without a rectangle the result is false, so the press counts
    // as outside.
    return rect && rect->ContainsWorldPoint(platform::UiSystem::Current().Events().PrimaryPressPosition());
}

void UITouchClose::Closed() {
    UISoundHelper::PlayAndForget(UISoundHelper::ButtonClickId());
    if (Action) Action();
}

void UITouchClose::Update() {
    if (!_canClose || !PressedThisFrame()) return;
    if (!_useCanvasAlpha) {
        if (_hasButton && PressedInsideRect()) return;
        Owner().SetActive(false);
        Closed();
        return;
    }
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (!group || group->Alpha() != 1.0f || PressedInsideRect()) return;
    group->SetAlpha(0);
    Closed();
}

}  // namespace UI
